#include "game/scenes/FrontendUi.hpp"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Panel.hpp"
#include "game/foundation/AudioManager.hpp"
#include "game/frontend/BackKey.hpp"
#include "game/frontend/ChangeName.hpp"
#include "game/frontend/KeysPanel.hpp"
#include "game/frontend/SteerHint.hpp"
#include "game/frontend/DevPanel.hpp"
#include "game/frontend/LanguagePanel.hpp"
#include "game/frontend/SettingsBar.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/frontend/SettingsPanel.hpp"
#include "game/scenes/HangarUiKit.hpp"

namespace skyfang {
namespace {

const sf::Color Ink = sf::Color::Rgba8(20, 20, 30);
const sf::Color Card = sf::Color::Rgba8(22, 30, 52, 245);
const sf::Color Dim = sf::Color::Rgba8(8, 10, 24, 160);
const sf::Color Gold = sf::Color::Rgba8(255, 214, 64);
const sf::Color Blue = sf::Color::Rgba8(58, 96, 170);
const sf::Color Green = sf::Color::Rgba8(67, 160, 71);
// Over the hangar's and the arena's own canvases, under the loading cover (900).
constexpr int FrontendSortingOrder = 40;
constexpr const char* GearSprite = "FrontendGear";

struct Ui {
    sf::Scene& scene;
    bool hangar = false;

    sf::RectTransform& Node(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size) {
        return sf::CreateAnchoredRect(parent, name, anchor, pos, size);
    }
    // pos is the top-left corner in pixels from the parent's top-left, y down.
    sf::RectTransform& At(const std::string& name, sf::Transform& parent, sf::Vec2 topLeft, sf::Vec2 size) {
        return Node(name, parent, {0, 1}, {topLeft.x + size.x / 2, -(topLeft.y + size.y / 2)}, size);
    }
    sf::Image& Box(sf::RectTransform& r, sf::Color c, bool hits = false) {
        auto& img = r.gameObject().AddComponent<sf::Image>();
        img.color = c;
        img.raycastTarget = hits;
        return img;
    }
    sf::Text& Label(sf::RectTransform& r, float fontSize, const std::string& text,
                    sf::TextAlign align = sf::TextAlign::MiddleCenter) {
        auto& t = r.gameObject().AddComponent<sf::Text>();
        t.fontSize = fontSize;
        t.text = text;
        t.alignment = align;
        t.color = sf::Color::White();
        t.outlineColor = Ink;
        t.raycastTarget = false;
        t.bestFit = true;
        return t;
    }
    sf::Text& Term(sf::RectTransform& r, float fontSize, const std::string& term, const std::string& fallback,
                   sf::TextAlign align = sf::TextAlign::MiddleCenter) {
        auto& t = Label(r, fontSize, fallback, align);
        r.gameObject().AddComponent<sf::Localize>().SetTerm(term);
        return t;
    }
    sf::Button& Button(sf::RectTransform& r, sf::Color c) {
        Box(r, c, true);
        return r.gameObject().AddComponent<sf::Button>();
    }
    // A button with a localised label filling it.
    sf::Button& TermButton(const std::string& name, sf::Transform& parent, sf::Vec2 topLeft, sf::Vec2 size, sf::Color c,
                           const std::string& term, const std::string& fallback, float fontSize = 26) {
        auto& r = At(name, parent, topLeft, size);
        auto& b = Button(r, c);
        auto& label = Node("Text", r.transform(), {0.5f, 0.5f}, {0, 0}, size - sf::Vec2{12, 6});
        Term(label, fontSize, term, fallback).bold = true;
        return b;
    }
    struct Window {
        sf::RectTransform& card;
        sf::GameObject& window;  // shown and hidden as a whole
    };
    // A full-screen dim that takes every press, with a card in the middle. In the
    // hangar it is one of the hangar's modal windows (its own canvas, the back key and
    // the built-in player close it); in an arena it sits under parent on the card layer.
    Window Modal(const std::string& name, sf::Transform& parent, sf::Vec2 cardSize) {
        if (hangar) {
            auto m = HangarUi{scene}.Window(name, cardSize, ModalWindow::OrderDefault);
            return {*m.card.gameObject().GetComponent<sf::RectTransform>(), m.window.gameObject()};
        }
        auto& dim = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
        dim.Stretch();
        Box(dim, Dim, true);
        auto& card = Node("Card", dim.transform(), {0.5f, 0.5f}, {0, 0}, cardSize);
        Box(card, Card, true);
        return {card, dim.gameObject()};
    }
};

// A cog drawn once: eight teeth round a ring.
const sf::Sprite* Gear(sf::Engine& engine) {
    auto* g = engine.Get<sf::Graphics>();
    if (!g) return nullptr;
    if (auto* s = g->Sprites().Find(GearSprite)) return s;
    const int n = 64;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
            const float d = std::hypot(dx, dy);
            const float a = std::atan2(dy, dx);
            const bool tooth = std::cos(a * 8) > 0.2f;
            const bool body = d < 22 || (tooth && d < 30);
            if (!body || d < 9) continue;
            uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
            p[0] = 235;
            p[1] = 240;
            p[2] = 250;
            p[3] = 255;
        }
    return &g->Sprites().Add(GearSprite, n, n, std::move(px));
}

struct Pickers {
    sf::Handle<sf::GameObject> languageList;
    sf::Handle<sf::GameObject> countryList;
};

// The settings card's bottom row (Close, Main menu); the lists end above it.
constexpr float BottomRowY = 490;
constexpr float ListsBottom = BottomRowY - 8;

// A vertical scroll view filling a drop-down list; its content takes the entries and
// grows to hold them.
sf::GameObject& ListContent(sf::RectTransform& list) {
    const sf::Vec2 size = list.sizeDelta;
    auto& view = sf::CreateScrollView(list.transform(), "View", {0, 0}, size, false);
    view.GetComponent<sf::RectTransform>()->Stretch();
    if (auto* img = view.GetComponent<sf::Image>()) img->color = sf::Color::Clear();
    return view.content.Get()->gameObject();
}

// Two drop-downs: the language names and the flag grid, each opened from its button.
Pickers BuildPickers(Ui& ui, sf::GameObject& holder, sf::Transform& card, float top) {
    Pickers out;
    ui.Term(ui.At("LanguageLabel", card, {40, top}, {170, 56}), 26, "Settings Language Label", "Language",
            sf::TextAlign::MiddleLeft);
    auto& langBtnRect = ui.At("LanguageButton", card, {210, top}, {200, 56});
    auto& langBtn = ui.Button(langBtnRect, Blue);
    auto& langName = ui.Label(ui.Node("Current", langBtnRect.transform(), {0.5f, 0.5f}, {0, 0}, {190, 50}), 26, "");
    ui.Term(ui.At("CountryLabel", card, {40, top + 70}, {170, 56}), 26, "Settings Country", "Country",
            sf::TextAlign::MiddleLeft);
    auto& flagBtnRect = ui.At("CountryButton", card, {210, top + 70}, {200, 56});
    auto& flagBtn = ui.Button(flagBtnRect, Blue);
    auto& flagRect = ui.Node("Flag", flagBtnRect.transform(), {0.5f, 0.5f}, {0, 0}, {72, 48});
    auto& flag = ui.Box(flagRect, sf::Color::Clear());
    flag.preserveAspect = true;

    // The lists open over the card's right half, ending above the card's bottom row
    // (Close), and scroll when they hold more than they show.
    auto& langList = ui.At("LanguageList", card, {430, ListsBottom - (3 * 64 + 16)}, {230, 3 * 64 + 16});
    ui.Box(langList, sf::Color::Rgba8(12, 18, 36, 250), true);
    // On the always-active holder: the stored choices apply at scene start, card shut or not.
    auto& language = holder.AddComponent<ChooseLanguage>();
    language.parent = ListContent(langList);
    language.panel = langList.gameObject();
    language.panelBttn = langBtn;
    language.mainLanguage = langName;
    language.entrySize = {214, 56};
    language.columns = 1;

    auto& flagList = ui.At("CountryList", card, {430, ListsBottom - (3 * 80 + 8)}, {3 * 118 + 8, 3 * 80 + 8});
    ui.Box(flagList, sf::Color::Rgba8(12, 18, 36, 250), true);
    auto& country = holder.AddComponent<ChooseCountry>();
    country.parent = ListContent(flagList);
    country.panel = flagList.gameObject();
    country.panelBttn = flagBtn;
    country.mainFlag = flag;
    country.entrySize = {110, 72};
    country.columns = 3;

    language.otherPanels = {flagList.gameObject()};
    country.otherPanels = {langList.gameObject()};
    out.languageList = langList.gameObject();
    out.countryList = flagList.gameObject();
    return out;
}

// The keys: a row per action with its two slots, and Defaults. Built before the
// drop-down lists, which open over this half of the card.
void BuildKeys(Ui& ui, sf::GameObject& holder, sf::Transform& card) {
    auto& keys = holder.AddComponent<KeysPanel>();
    ui.Term(ui.At("KeysTitle", card, {480, 92}, {380, 40}), 28, "Settings Keys", "Keys").color = Gold;
    // The last column is the gamepad's; Submit has no key row of its own (Enter and Space).
    struct Row { sf::KeyAction action; sf::PadAction pad; bool keys; const char* term; const char* fallback; };
    const Row rows[] = {{sf::KeyAction::Up, sf::PadAction::Up, true, "Settings Key Up", "Up"},
                        {sf::KeyAction::Down, sf::PadAction::Down, true, "Settings Key Down", "Down"},
                        {sf::KeyAction::Left, sf::PadAction::Left, true, "Settings Key Left", "Left"},
                        {sf::KeyAction::Right, sf::PadAction::Right, true, "Settings Key Right", "Right"},
                        {sf::KeyAction::Back, sf::PadAction::Back, true, "Settings Key Back", "Back"},
                        {sf::KeyAction::Back, sf::PadAction::Submit, false, "Settings Key Submit", "Confirm"}};
    float y = 136;
    const sf::Color slotColour = sf::Color::Rgba8(40, 52, 84);
    std::vector<KeysPanel::Slot> padSlots;
    for (const Row& r : rows) {
        ui.Term(ui.At("KeyLabel", card, {470, y}, {110, 42}), 22, r.term, r.fallback, sf::TextAlign::MiddleLeft);
        for (int slot = 0; r.keys && slot < sf::KeyBindings::Slots; ++slot) {
            auto& rect = ui.At(fmt::format("Key{}{}", r.fallback, slot), card, {585.0f + static_cast<float>(slot) * 105, y},
                               {100, 42});
            auto& b = ui.Button(rect, slotColour);
            auto& label = ui.Label(ui.Node("Text", rect.transform(), {0.5f, 0.5f}, {0, 0}, {94, 38}), 20, "");
            keys.slots.push_back({r.action, slot, b, label});
        }
        auto& rect = ui.At(fmt::format("Pad{}", r.fallback), card, {795, y}, {95, 42});
        auto& b = ui.Button(rect, sf::Color::Rgba8(60, 44, 84));
        auto& label = ui.Label(ui.Node("Text", rect.transform(), {0.5f, 0.5f}, {0, 0}, {90, 38}), 18, "");
        padSlots.push_back({r.action, 0, b, label, true, r.pad});
        y += 46;
    }
    // The keys' slots first, in row order (the settings tests and the autoplay count on it).
    keys.slots.insert(keys.slots.end(), padSlots.begin(), padSlots.end());
    keys.defaultsButton =
        ui.TermButton("KeyDefaults", card, {640, y + 4}, {250, 46}, Blue, "Settings Key Defaults", "Defaults", 24);
}

// The settings card. In an arena the object's name ("SettingsPanel") is what the
// match manager shows in its Settings state.
SettingsPanel& BuildSettingsCard(Ui& ui, sf::Transform& canvas, bool arena) {
    auto& holder = ui.Node("SettingsPanel", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    holder.Stretch();
    auto modal = ui.Modal("SettingsPanelContent", holder.transform(), {900, 560});
    auto& card = modal.card;
    auto& content = modal.window;
    auto& ct = card.transform();
    ui.Term(ui.At("Title", ct, {0, 18}, {900, 56}), 42, "Settings Title", "SETTINGS").color = Gold;

    // The three switches, each a row with its label.
    auto& settings = holder.gameObject().AddComponent<SettingsPanel>();
    struct Row { const char* name; const char* term; const char* fallback; sf::Handle<sf::Toggle>* field; };
    const Row rows[] = {{"Music", "Settings Music", "Music", &settings.music},
                        {"Sounds", "Settings Sounds", "Sounds", &settings.sounds},
                        {"Vibration", "Settings Vibration", "Vibration", &settings.haptic}};
    float y = 96;
    for (const Row& r : rows) {
        auto& toggle = sf::CreateToggle(ct, r.name, "", {0, 0}, true);
        auto* rt = toggle.GetComponent<sf::RectTransform>();
        rt->SetAnchor({0, 1});
        rt->anchoredPosition = {60, -(y + 24)};
        rt->sizeDelta = {48, 48};
        if (auto* label = toggle.transform().Find("Label")) {
            auto* text = label->gameObject().GetComponent<sf::Text>();
            text->fontSize = 28;
            label->gameObject().AddComponent<sf::Localize>().SetTerm(r.term);
            if (text->text.empty()) text->text = r.fallback;
            label->gameObject().GetComponent<sf::RectTransform>()->anchoredPosition = {150, 0};
        }
        *r.field = toggle;
        y += 64;
    }
    // The volume sliders right of the music and sounds labels, clear of the keys panel.
    const std::pair<sf::Handle<sf::Slider>*, float> levels[] = {{&settings.musicVolume, 96}, {&settings.soundsVolume, 160}};
    for (auto [field, top] : levels) {
        auto& slider = sf::CreateSlider(ct, field == &settings.musicVolume ? "MusicVolume" : "SoundsVolume", {0, 0},
                                        {170, 24});
        slider.maxValue = 100;
        slider.wholeNumbers = true;
        slider.SetValueWithoutNotify(100);
        auto* rt = slider.GetComponent<sf::RectTransform>();
        rt->SetAnchor({0, 1});
        rt->anchoredPosition = {325, -(top + 24)};
        *field = slider;
    }
    BuildKeys(ui, holder.gameObject(), ct);
    Pickers pickers = BuildPickers(ui, holder.gameObject(), ct, y);
    settings.languagePanels = {pickers.languageList, pickers.countryList};
    // Above the bottom row, clear of Close and Main menu.
    settings.privacyPolicyButton =
        ui.TermButton("PrivacyPolicy", ct, {40, y + 136}, {370, 56}, Blue, "Settings Privacy", "Privacy policy");
    // The bottom row: Close, and Main menu in an arena.
    if (arena) {
        settings.mainMenuButton.emplace_back(
            ui.TermButton("MainMenu", ct, {200, BottomRowY}, {240, 58}, sf::Color::Rgba8(200, 90, 60), "Settings Main menu",
                          "Main menu", 30));
        settings.closeSettingsPanel =
            ui.TermButton("CloseSettings", ct, {460, BottomRowY}, {240, 58}, Green, "Settings Close", "Close", 30);
    } else {
        settings.closeSettingsPanel =
            ui.TermButton("CloseSettings", ct, {330, BottomRowY}, {240, 58}, Green, "Settings Close", "Close", 30);
    }
    settings.panels = {content};
    pickers.languageList.Get()->SetActive(false);
    pickers.countryList.Get()->SetActive(false);
    content.SetActive(false);
    return settings;
}

ChangeName& BuildNameWindow(Ui& ui, sf::Transform& canvas) {
    auto modal = ui.Modal("NameWindow", canvas, {520, 360});
    auto& card = modal.card;
    auto& window = modal.window;
    auto& ct = card.transform();
    // Narrowed to stay clear of the close cross in the corner.
    auto& title = ui.Term(ui.At("Title", ct, {64, 24}, {392, 56}), 40, "Name Title", "YOUR NAME");
    title.color = Gold;
    title.bestFit = true;
    auto& field = sf::CreateInputField(ct, "NameInput", "", {0, 0}, {400, 64});
    auto* fr = field.GetComponent<sf::RectTransform>();
    fr->SetAnchor({0.5f, 1});
    fr->anchoredPosition = {0, -140};
    field.characterLimit = 32;  // room to type past the rule, which OK then refuses
    ui.Term(ui.At("Rule", ct, {60, 180}, {400, 36}), 22, "Name Rule", "1 to 7 characters").color =
        sf::Color::Rgba8(170, 190, 235);
    auto& ok = ui.TermButton("OK", ct, {150, 236}, {220, 84}, Green, "Name OK", "OK", 36);
    // The grey cover over OK while the name cannot be confirmed; it takes the press.
    auto& cover = ui.Node("Inactive", ok.transform(), {0.5f, 0.5f}, {0, 0}, {220, 84});
    ui.Box(cover, sf::Color::Rgba8(90, 90, 100, 220), true);
    auto& close = ui.TermButton("Close", ct, {456, 12}, {52, 52}, sf::Color::Rgba8(200, 70, 60), "Name Close", "X", 30);

    auto& name = canvas.gameObject().AddComponent<ChangeName>();
    name.window = window;
    name.ok = ok;
    name.inactiveBttn = cover.gameObject();
    name.nameInputField = field;
    name.closeWindow = {close};
    window.SetActive(false);
    return name;
}

// The developer panel and its code buttons: a column (hangar) or block (arena) of
// invisible buttons, placed below in reference pixels (y down) at 1280 x 720.
DevPanel& BuildDevPanel(Ui& ui, sf::Transform& canvas, sf::GameObject* settingsPanel, bool arena) {
    auto& holder = ui.Node("DevPanel", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    holder.Stretch();
    auto& dev = holder.gameObject().AddComponent<DevPanel>();
    dev.inArena = arena;
    // Six invisible buttons where no control, the field or the stick's usual place is.
    static const char* values[] = {"0", "4", "5", "6", "7", "8"};
    for (int i = 0; i < 6; ++i) {
        sf::Vec2 at, size;
        if (arena) {
            at = {1180.0f + static_cast<float>(i % 3) * 32, 80.0f + static_cast<float>(i / 3) * 32};
            size = {32, 32};
        } else {
            // Two columns between the pedestal and the right edge, above Survival (y 452).
            at = {1168.0f + static_cast<float>(i % 2) * 56, 236.0f + static_cast<float>(i / 2) * 64};
            size = {56, 64};
        }
        // Held to the right edge (the arena's block to the top-right corner, beside the gear; the
        // hangar's block to the middle of it, beside the showcase), so a wide or narrow window
        // never moves them over the world or a control.
        const sf::Vec2 centre{at.x + size.x / 2 - 1280, -(at.y + size.y / 2)};
        auto& r = arena ? ui.Node(fmt::format("DevButton{}", values[i]), holder.transform(), {1, 1}, centre, size)
                        : ui.Node(fmt::format("DevButton{}", values[i]), holder.transform(), {1, 0.5f},
                                  centre + sf::Vec2{0, 360}, size);
        auto& b = ui.Button(r, sf::Color::Rgba8(255, 255, 255, 0));
        b.navigable = false;  // the code is tapped in secret: the keyboard focus never lands there
        dev.bttns.push_back({b, values[i]});
    }
    auto modal = ui.Modal("DevPanelWindow", holder.transform(), {760, 520});
    auto& card = modal.card;
    auto& window = modal.window;
    auto& ct = card.transform();
    ui.Label(ui.At("Title", ct, {0, 16}, {760, 50}), 36, "DEVELOPER").color = Gold;
    struct Action { const char* label; sf::Handle<sf::Button>* field; };
    const Action actions[] = {{"+20,000,000 coins", &dev.addCoins},     {"+1000 diamonds", &dev.addDiamonds},
                              {"Unlock wheel", &dev.unlockRoulette},    {"Unlock all maps", &dev.unlockAllMaps},
                              {"Unlock all boosters", &dev.unlockAllBoosters}, {"Unlock all dragons", &dev.unlockAllDragons},
                              {"Hide hangar UI", &dev.hideUIMerge},     {"Hide arena UI", &dev.hideUIGameplay},
                              {"remove interstitial", &dev.showInterstitial}, {"Mediation debugger", &dev.showMediationDebugger}};
    for (int i = 0; i < 10; ++i) {
        const sf::Vec2 at{40.0f + static_cast<float>(i % 2) * 350, 80.0f + static_cast<float>(i / 2) * 68};
        auto& r = ui.At(fmt::format("Dev{}", i), ct, at, {330, 58});
        auto& b = ui.Button(r, Blue);
        auto& t = ui.Label(ui.Node("Text", r.transform(), {0.5f, 0.5f}, {0, 0}, {320, 52}), 24, actions[i].label);
        *actions[i].field = b;
        if (actions[i].field == &dev.showInterstitial) dev.showInterstitialText = t;
    }
    auto& closeRect = ui.At("DevClose", ct, {270, 438}, {220, 64});
    dev.devPanelCloseBttn = ui.Button(closeRect, Green);
    ui.Label(ui.Node("Text", closeRect.transform(), {0.5f, 0.5f}, {0, 0}, {210, 60}), 30, "Close");
    dev.devPanel = window;
    if (settingsPanel) dev.settingsPanel = *settingsPanel;
    return dev;
}

sf::Canvas& FrontendCanvas(sf::Scene& scene) {
    return sf::CreateCanvas(scene, "FrontendCanvas", FrontendSortingOrder);
}

}  // namespace

void BuildHangarFrontend(sf::Scene& scene) {
    if (!scene.engine().Get<sf::Graphics>()) return;
    Ui ui{scene, true};
    auto& canvas = FrontendCanvas(scene).transform();

    // The side bar: the opener in the top-left corner, the bar sliding in from the left.
    auto& openRect = ui.At("SettingsBarOpen", canvas, {12, 10}, {64, 64});
    auto& open = ui.Button(openRect, sf::Color::Rgba8(22, 30, 52, 235));
    for (int i = 0; i < 3; ++i)
        ui.Box(ui.Node("Line", openRect.transform(), {0.5f, 0.5f}, {0, 14.0f - static_cast<float>(i) * 14}, {36, 6}),
               sf::Color::White());
    auto& barRect = ui.Node("SettingsBar", canvas, {0, 1}, {SettingsBar::ClosedX, -250}, {290, 340});
    ui.Box(barRect, Card, true);
    auto& bar = canvas.gameObject().AddComponent<SettingsBar>();
    bar.panel = barRect.gameObject();
    bar.panelTransform = barRect;
    bar.openPanel = open;
    bar.closePanel = ui.TermButton("CloseBar", barRect.transform(), {226, 10}, {52, 52}, sf::Color::Rgba8(200, 70, 60),
                                   "Name Close", "X", 30);

    SettingsPanel& settings = BuildSettingsCard(ui, canvas, false);
    ChangeName& name = BuildNameWindow(ui, canvas);
    auto& barT = barRect.transform();
    bar.panels.push_back({settings.panels.front(),
                          ui.TermButton("OpenSettings", barT, {20, 80}, {250, 70}, Blue, "Bar Settings", "Settings", 30)});
    bar.panels.push_back({name.window,
                          ui.TermButton("OpenName", barT, {20, 166}, {250, 70}, Blue, "Bar Name", "Name", 30)});
    bar.showWindow = [](sf::GameObject& w) {
        if (auto* m = w.GetComponent<ModalWindow>()) m->Open();
        else w.SetActive(true);
    };
    barRect.gameObject().SetActive(false);

    BuildDevPanel(ui, canvas, settings.panels.front().Get(), false);
    auto& back = canvas.gameObject().AddComponent<BackKey>();
    back.bar = bar;
    back.keys = scene.engine().FindObjectOfType<KeysPanel>(true);
}

void BuildArenaFrontend(sf::Scene& scene, GameManager& manager) {
    if (!scene.engine().Get<sf::Graphics>()) return;
    // The card's switches reach the mixer through the scene's audio manager, which also
    // plays the match's music and its win and loss jingles.
    if (!scene.engine().FindObjectOfType<AudioManager>(true)) {
        auto& audio = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
        audio.MusicClip = "MusicArena";
        audio.WinSoundsClips = {"StingerWin"};
        audio.KillSoundsClips = {"StingerLose"};
    }
    Ui ui{scene};
    auto& canvas = FrontendCanvas(scene).transform();
    SettingsPanel& settings = BuildSettingsCard(ui, canvas, true);
    // The gear shows with the Game panel only: a match is paused from play, not from
    // the countdown or the result.
    if (auto* gameContent = scene.Find("GamePanelContent")) {
        auto& gearRect = ui.At("SettingsButton", gameContent->transform(), {1206, 10}, {64, 64});
        auto& gear = ui.Button(gearRect, sf::Color::White());
        gear.GetComponent<sf::Image>()->sprite = Gear(scene.engine());
        settings.settingsButton = gear;
    }
    // The match shows the card in its Settings state through a plain panel of its objects.
    auto& shown = settings.gameObject().AddComponent<DefaultPanel>();
    shown.panels = settings.panels;
    manager.AddPanel(GameState::Settings, shown);
    settings.manager = manager;
    BuildDevPanel(ui, canvas, settings.panels.front().Get(), true);
    auto& back = canvas.gameObject().AddComponent<BackKey>();
    back.settings = settings;
    back.keys = scene.engine().FindObjectOfType<KeysPanel>(true);
    // The first-touch hint says how to steer with what the player used last.
    if (auto* content = scene.Find("TutorialPanelContent"))
        if (auto* hint = content->transform().Find("Hint")) hint->gameObject().AddComponent<SteerHint>();
}

}  // namespace skyfang
