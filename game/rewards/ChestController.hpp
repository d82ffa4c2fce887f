#pragma once
// The flying treasure chest: every `timer` seconds a chest flies along its path over
// the hangar for `duration` seconds. A tap on it opens the offer ("Watch a video to
// open"); after the video the chest opens on one of two panels, coins or diamonds,
// with an amount drawn from the treasure table's row for the player's best dragon.
//
// The amount is credited when it is drawn, so a game closed with the panel open keeps
// it; closing the panel only hides it. Each of the table's lists is indexed within its
// own length (a best dragon past the table wraps round).
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/input/PointerHandler.hpp"

namespace sf {
class Animator;
class Button;
class Collider;
class Random;
class SplineFollower;
class SpriteRenderer;
class Text;
}

namespace skyfang {

class ModalWindow;

class Wallet;
struct DiamondData;
struct SkinData;
struct TreasureTable;

class ChestController : public sf::Component, public sf::PointerHandler {
public:
    struct RandomPanel {
        sf::Handle<ModalWindow> Window;  // the panel
        sf::Handle<sf::Button> ClosePanelButton;
        sf::Handle<sf::Text> RewardCountText;
        sf::Handle<sf::GameObject> Chest;          // the chest picture in the panel
        sf::Handle<sf::Animator> Animator;         // its animator ("Open")
    };
    enum Panel { CoinsPanel = 0, DiamondsPanel = 1 };

    float timer = 20;     // seconds until the chest flies
    float duration = 10;  // seconds it flies
    sf::Handle<ModalWindow> randomPanel;  // the offer
    sf::Handle<sf::Button> rewardButton;
    sf::Handle<sf::Button> closeTresurePanelButton;
    std::array<RandomPanel, 2> randomPanels;
    float chanceDiamondPanelPercent = 0.5f;

    // The amount of a reward panel for a best dragon index, drawn within the row's
    // bounds; each list wraps by its own length (an empty list pays 0).
    static int Draw(const TreasureTable& table, int indexSkin, int panel, sf::Random& random);

    void ChestIsActive(bool isActive);
    bool ChestShown() const { return shown; }
    void ChestAnimationActivate(bool isActiveOpenAnimation, bool isActiveGO);
    void RandomTresurePanel();
    // Hides the reward panel (the amount was credited when drawn).
    void ClosePanel(int panel);
    void ShowAds();
    void ReceivedReward(bool clicked);
    // The tap on the flying chest.
    void Tap();
    int IndexReward() const { return indexReward; }
    int Reward() const { return reward; }
    bool IsCurrentReward() const { return isCurrentReward; }

    // The press is taken so that its release comes here.
    void OnPointerDown(sf::PointerEvent&) override {}
    void OnPointerUp(sf::PointerEvent& e) override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenWindow(const sf::Handle<ModalWindow>& h, bool open);

    const TreasureTable* randomTresure = nullptr;
    SkinData* skin = nullptr;
    Wallet* wallet = nullptr;
    float currentTime = 0;
    bool isCurrentReward = false;
    bool shown = true;
    int indexReward = 0;
    int reward = 0;
    sf::Handle<sf::SpriteRenderer> chest;
    sf::Handle<sf::Collider> chestCollider;
    sf::Handle<sf::SplineFollower> chestSpline;
    std::vector<sf::Subscription> clicks;
};

}  // namespace skyfang
