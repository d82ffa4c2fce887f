#include "game/frontend/LanguagePanel.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/save/DataSaver.hpp"
#include "game/config/FlagList.hpp"
#include "game/config/LanguageSettings.hpp"
#include "game/save/StoredLanguage.hpp"

namespace skyfang {

void LanguagePanel::OnCreate() {
    if (engine().resources().Exists(LanguageSettings::Resource))
        languageSettings = &engine().resources().Load<LanguageSettings>(LanguageSettings::Resource);
    if (auto* b = panelBttn.Get()) b->onClick.Subscribe(*this, [this] { Toggle(); });
    // The open list is the keyboard's place until it closes; the back key closes the
    // list alone, not the card under it.
    if (auto* p = panel.Get()) {
        auto& scope = p->AddComponent<sf::FocusScope>();
        scope.onBack = [self = sf::Handle<LanguagePanel>(this)] {
            LanguagePanel* list = self.Get();
            if (!list || !list->IsOpen()) return false;
            list->Toggle();
            return true;
        };
    }
}

void LanguagePanel::OnStart() {
    // Points into the saver's own data, so the subclasses change the stored settings directly; it
    // stays null without a DataSaver, which they check for.
    if (auto* store = DataSaver::Instance(engine())) gameSettingsData = &store->Saver.SettingsData;
    Locate();
    Initialize();
}

bool LanguagePanel::IsOpen() const {
    auto* p = panel.Get();
    return p && p->ActiveSelf();
}

void LanguagePanel::Toggle() {
    const bool open = !IsOpen();
    for (auto& other : otherPanels)
        if (other) other->SetActive(false);
    if (auto* p = panel.Get()) p->SetActive(open);
    // The keyboard starts on the first entry of a list it opened, and comes back to
    // the list's button when it closes (the navigator's memory).
    if (auto* p = panel.Get(); p && !entries.empty())
        if (auto* scope = p->GetComponent<sf::FocusScope>()) scope->firstSelected = entries.front().Get();
}

// Without a parent the entry goes under this component's own object. A separate holder only ever
// grows in height: entry 2 in one column, 72 high with spacing 8, needs 3 * 80 + 8 = 248.
sf::Button& LanguagePanel::AddEntry(int i, const std::string& name) {
    auto* holder = parent.Get();
    sf::Transform& at = holder ? holder->transform() : gameObject().transform();
    // A column count below 1 would divide by zero in the position formulas.
    const int cols = columns < 1 ? 1 : columns;
    // Gives the centre of the cell: with width 110 and spacing 8, column 0 lies at 0.5 * 118 + 4 =
    // 63. The y below is negative because rows run down from the top, row 0 of height 72 at -44.
    const float x = (static_cast<float>(i % cols) + 0.5f) * (entrySize.x + spacing) + spacing / 2;
    const float y = -(static_cast<float>(i / cols) + 0.5f) * (entrySize.y + spacing) - spacing / 2;
    auto& b = sf::CreateButton(at, name, "", {x, y}, entrySize, sf::Color::Rgba8(40, 52, 84));
    b.GetComponent<sf::RectTransform>()->SetAnchor({0, 1});
    // Set again after the anchor, so that x and y count from the holder's top left corner.
    b.GetComponent<sf::RectTransform>()->anchoredPosition = {x, y};
    // Entries in a scroll view's content (not the list itself): the content grows to hold every row.
    if (holder && holder != panel.Get())
        if (auto* rt = holder->GetComponent<sf::RectTransform>())
            rt->sizeDelta.y = std::max(rt->sizeDelta.y, static_cast<float>(i / cols + 1) * (entrySize.y + spacing) + spacing);
    entries.emplace_back(b);
    return b;
}

// The country.

void ChooseCountry::ShowFlag(const std::string& flag) {
    auto* img = mainFlag.Get();
    if (!img) return;
    auto* g = engine().Get<sf::Graphics>();
    const sf::Sprite* sprite = flag.empty() || !g ? nullptr : g->Sprites().Find(flag);
    img->sprite = sprite;
    // Without a sprite the image turns transparent, so an unknown flag shows nothing.
    img->color = sprite ? sf::Color::White() : sf::Color::Clear();
}

void ChooseCountry::Locate() {
    if (!languageSettings) return;
    const int stored = gameSettingsData ? gameSettingsData->CurrentFlag : -1;
    int index = FlagList::Clamp(*languageSettings, stored);
    // A stored index of 0 or more that Clamp rejects is no first start, so the system's language
    // is not consulted for it.
    if (index < 0 && stored < 0) {
        // A first start: the flag of the system's language, when the game speaks it.
        auto* loc = engine().Get<sf::Localization>();
        if (loc) {
            const int system = loc->LanguageOfLocale(sf::Localization::SystemLocale());
            // When the game runs in a language other than the system's, no flag is picked from it.
            if (system >= 0 && loc->Languages()[static_cast<size_t>(system)].name == loc->CurrentLanguage())
                index = FlagList::IndexOfLanguage(*languageSettings, loc->CurrentLanguage());
        }
    }
    if (gameSettingsData) gameSettingsData->CurrentFlag = index;
    ShowFlag(FlagList::At(*languageSettings, index));
}

void ChooseCountry::Choose(int index) {
    if (!languageSettings) return;
    index = FlagList::Clamp(*languageSettings, index);
    if (gameSettingsData) gameSettingsData->CurrentFlag = index;
    ShowFlag(FlagList::At(*languageSettings, index));
    // Toggle flips the state, so calling it on a closed list would open it.
    if (IsOpen()) Toggle();
}

void ChooseCountry::Initialize() {
    if (!languageSettings) return;
    auto* g = engine().Get<sf::Graphics>();
    const auto flags = FlagList::Build(*languageSettings);
    for (size_t k = 0; k < flags.size(); ++k) {
        auto& b = AddEntry(static_cast<int>(k), flags[k]);
        if (auto* img = b.GetComponent<sf::Image>()) {
            img->sprite = g ? g->Sprites().Find(flags[k]) : nullptr;
            img->color = sf::Color::White();
            img->preserveAspect = true;
        }
        // The position in the built list is also the index that Choose stores and looks up, so
        // entries must keep the order of FlagList::Build.
        const int index = static_cast<int>(k);
        b.onClick.Subscribe(*this, [this, index] { Choose(index); });
    }
}

// The language.

void ChooseLanguage::ShowCurrent() {
    auto* loc = engine().Get<sf::Localization>();
    auto* t = mainLanguage.Get();
    if (!loc || !t) return;
    t->text = loc->GetTerm("Language");
    // The font changes along with the text, as a language may need glyphs that the former font
    // lacks.
    t->font = loc->CurrentFont();
}

void ChooseLanguage::Locate() {
    auto* loc = engine().Get<sf::Localization>();
    if (!loc || !gameSettingsData) return;
    // An empty name means no choice has been stored: the language in use is recorded and nothing
    // is switched.
    if (gameSettingsData->CurrentLanguage.empty()) gameSettingsData->CurrentLanguage = loc->CurrentLanguage();
    else StoredLanguage::Choose(engine(), gameSettingsData->CurrentLanguage);
}

void ChooseLanguage::Apply(const std::string& language) {
    StoredLanguage::Choose(engine(), language);
    ShowCurrent();
}

void ChooseLanguage::Initialize() {
    ShowCurrent();
    auto* loc = engine().Get<sf::Localization>();
    if (!loc) return;
    // The card names the language in use, whoever changed it.
    loc->LanguageChanged.Subscribe(*this, [this] { ShowCurrent(); });
    // One entry per language of the terms table, each in its own name and font; the
    // entry applies that language by name, so no second list has to keep in step.
    const auto& languages = loc->Languages();
    for (size_t i = 0; i < languages.size(); ++i) {
        const int li = static_cast<int>(i);
        auto& b = AddEntry(li, "Language " + languages[i].name);
        auto& label = sf::CreateText(b.transform(), "Text", loc->GetTermIn("Language", li), {0, 0}, entrySize, 28);
        label.font = loc->GetTermIn("Font", li);
        // Keeps the label from taking the clicks meant for the button beneath it.
        label.raycastTarget = false;
        const std::string name = languages[i].name;
        b.onClick.Subscribe(*this, [this, name] {
            Apply(name);
            if (IsOpen()) Toggle();
        });
    }
}

}  // namespace skyfang
