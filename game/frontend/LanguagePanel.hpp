#pragma once
// A drop-down list of the settings card: panelBttn opens and closes `panel` (closing
// the other lists), and the entries go under `parent`. Before its first frame the
// list applies the stored choice (Locate) and then builds its entries (Initialize).
// ChooseCountry is the flag grid, ChooseLanguage the list of languages.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace sf { class Button; class Image; class Text; class Transform; }

namespace skyfang {

struct GameSettingsData;
struct LanguageSettings;

class LanguagePanel : public sf::Component {
public:
    sf::Handle<sf::GameObject> parent;   // where the entries go
    sf::Handle<sf::GameObject> panel;    // the drop-down list
    sf::Handle<sf::Button> panelBttn;
    std::vector<sf::Handle<sf::GameObject>> otherPanels;
    sf::Vec2 entrySize{110, 72};
    int columns = 1;
    float spacing = 8;

    void OnCreate() override;
    void OnStart() override;
    void Toggle();
    bool IsOpen() const;
    // The entries built, in list order.
    const std::vector<sf::Handle<sf::Button>>& Entries() const { return entries; }

protected:
    virtual void Initialize() {}
    virtual void Locate() = 0;
    // A new entry button at position i of the list (rows of `columns`).
    sf::Button& AddEntry(int i, const std::string& name);

    const LanguageSettings* languageSettings = nullptr;
    GameSettingsData* gameSettingsData = nullptr;
    std::vector<sf::Handle<sf::Button>> entries;
};

class ChooseCountry : public LanguagePanel {
public:
    sf::Handle<sf::Image> mainFlag;  // the current flag on the card

    void ShowFlag(const std::string& flag);
    void Choose(int index);

protected:
    void Locate() override;
    void Initialize() override;
};

class ChooseLanguage : public LanguagePanel {
public:
    sf::Handle<sf::Text> mainLanguage;  // the current language's own name on the card

    void Apply(const std::string& language);

protected:
    void Locate() override;
    void Initialize() override;
    void ShowCurrent();
};

}  // namespace skyfang
