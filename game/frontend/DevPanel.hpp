#pragma once
// The hidden developer panel of the hangar and the arenas. Invisible code buttons
// append their digit to the code entered so far, of which only the last six taps count;
// when it equals the code of "Settings/DevPanel" the panel opens. It offers coins and
// diamonds, the unlocks (wheel, maps, boosters, dragons), the switches that hide the
// whole interface for clean screenshots and the interstitial switch, all stored in the
// developer store. The interface hides with alpha 0.001, so switching it back on shows
// at the next load of the scene.
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/DevSwitchEvents.hpp"

namespace sf { class Button; class Text; }

namespace skyfang {

struct DevPanelSettings {
    static constexpr const char* Resource = "Settings/DevPanel";
    std::string code;
    void Read(sf::AssetReader& r);
};

struct DevButton {
    sf::Handle<sf::Button> Bttn;
    std::string Value;
};

class DevPanel : public sf::Component, public DevSwitchEvents {
public:
    bool inArena = false;  // set by the builder: which developer switch hides this scene's interface
    static constexpr int AddCoins = 20000000;
    static constexpr int AddDiamonds = 1000;

    std::vector<DevButton> bttns;
    sf::Handle<sf::Button> resetBttn;
    sf::Handle<sf::GameObject> settingsPanel;
    sf::Handle<sf::GameObject> devPanel;
    sf::Handle<sf::Button> devPanelCloseBttn;
    sf::Handle<sf::Button> addCoins, addDiamonds, unlockRoulette, unlockAllMaps, unlockAllBoosters, hideUIMerge,
        hideUIGameplay, showInterstitial, unlockAllDragons, showMediationDebugger;
    sf::Handle<sf::Text> showInterstitialText;

    const std::string& Entered() const { return playerPassword; }
    void Tap(const std::string& value);
    bool IsOpen() const;
    // Alpha 0.001 on every image and text of the active scene when hide is true.
    void HideUI(bool hide);

    void OnStart() override;
    void Update() override;

private:
    bool InArena() const;
    void Bind(sf::Handle<sf::Button>& button, void (DevPanel::*action)());
    void DoAddCoins();
    void DoAddDiamonds();
    void DoUnlockRoulette();
    void DoUnlockAllMaps();
    void DoUnlockAllBoosters();
    void DoHideUIMerge();
    void DoHideUIGameplay();
    void DoShowInterstitial();
    void DoUnlockAllDragons();
    void ShowInterstitialLabel();

    std::string correctPassword;
    std::string playerPassword;
};

}  // namespace skyfang
