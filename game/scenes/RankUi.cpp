// The rank button in the top-left corner, the rank pager (one page per rank, arrows,
// dots, swipes) and the unlock pop-ups. What each rank opens is read from the data
// that opens it: the maps' scene list, the boosters' RankUnlockBooster, the wheel's
// and survival's levels.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/config/SceneSettings.hpp"
#include "game/config/StarSettings.hpp"
#include "game/results/PopupRankController.hpp"
#include "game/results/RankPanel.hpp"
#include "game/results/RankRules.hpp"
#include "game/results/SurvivalMode.hpp"
#include "game/rewards/SpinController.hpp"
#include "game/scenes/RetentionUi.hpp"

namespace skyfang {
namespace {

// Used for both a page and the scroll view's window, so exactly one page fills the view at a time.
// Changing one without the other would leave a strip of the neighbouring page in sight.
constexpr sf::Vec2 PageSize{860, 430};

// Only the fields the rank screens need of a map's booster list.
struct BoosterLevels {
    // BoosterType is used as an index: 0 is speed, 1 double and 2 immunity.
    struct Kind {
        int RankUnlockBooster = 0;
        int BoosterType = 0;
        void Read(sf::AssetReader& r) {
            r.Read("RankUnlockBooster", RankUnlockBooster);
            r.Read("BoosterType", BoosterType);
        }
    };
    std::vector<Kind> BoostersList;
    void Read(sf::AssetReader& r) { r.Read("BoostersList", BoostersList); }
};

// Turns a scene name into the tail of a picture name: "forest" gives "Forest" and so "MapForest".
// An empty name stays empty. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold.
std::string Capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The lowest level that opens each booster kind on any map (speed, double, immunity).
std::vector<int> BoosterUnlockLevels(sf::Engine& engine) {
    // -1 stands for a kind that no map lists, and callers must test for it before using the level.
    std::vector<int> levels(3, -1);
    for (int i = SceneOrder::FirstArena; i <= SceneOrder::LastArena; ++i) {
        BoosterLevels data;
        // A map whose booster data can't be read costs a warning and is passed over; the other
        // maps still count.
        try {
            engine.resources().ReadJson("Maps/Boosters/" + std::string(SceneOrder::NameOf(i)),
                                        [&](sf::AssetReader& r) { data.Read(r); });
        } catch (const sf::AssetError& e) {
            sf::Log::Warn("rank screens: {}", e.what());
            continue;
        }
        // Kinds outside 0 to 2 have no place in the three-element vector and are ignored.
        for (const auto& k : data.BoostersList)
            if (k.BoosterType >= 0 && k.BoosterType < 3) {
                int& l = levels[static_cast<size_t>(k.BoosterType)];
                // The first level found replaces the -1, later ones only lower it. With 4 on one
                // map and 2 on another the value goes from -1 to 4 to 2; a plain minimum would
                // stay at -1 for ever.
                l = l < 0 ? k.RankUnlockBooster : std::min(l, k.RankUnlockBooster);
            }
    }
    return levels;
}

// The list is what the pager shows; the two level vectors keep their positions, so a level can be
// asked for by scene row or by booster kind even after the list has been sorted.
struct Unlocks {
    std::vector<RankUnlock> list;
    std::vector<int> mapLevels;      // per scene list row
    std::vector<int> boosterLevels;  // speed, double, immunity
};

Unlocks ReadUnlocks(sf::Engine& engine) {
    Unlocks u;
    const auto& scenes = engine.resources().Load<SceneSettings>(SceneSettings::Resource);
    for (const auto& row : scenes.SceneList) {
        const std::string name(SceneOrder::NameOf(row.NumberScene));
        // Pushed for unnamed rows too, so that index i stays the scene list's row i. Only the
        // visible item needs a name: rank 3 and "forest" give level 3, the term "Rank unlock
        // forest" and the picture "MapForest".
        u.mapLevels.push_back(row.Rank);
        if (!name.empty()) u.list.push_back({row.Rank, "Rank unlock " + name, "Map" + Capitalised(name)});
    }
    u.boosterLevels = BoosterUnlockLevels(engine);
    // Each pair is the end of a term and a picture name, in the same order as the booster types;
    // reordering it would put the wrong name on a level.
    const char* kinds[3][2] = {{"speed", "BoosterSpeed"}, {"double", "BoosterDouble"}, {"immunity", "BoosterImmunity"}};
    for (int i = 0; i < 3; ++i)
        if (u.boosterLevels[static_cast<size_t>(i)] >= 0)
            u.list.push_back({u.boosterLevels[static_cast<size_t>(i)], std::string("Rank unlock ") + kinds[i][0], kinds[i][1]});
    // A temporary controller is made just to read the default minLevel, so this works without a
    // wheel in the scene. A level changed on the scene's own wheel would not show up here.
    u.list.push_back({SpinController{}.minLevel, "Rank unlock wheel", "Wheel"});
    return u;
}

// Template for one stop above a page's slider. The medal is made after the small gold square and
// covers it when both show, since its box runs from -10 to 50 around the middle and the square
// from 1 to 15. The children are told apart by name, so keep StopIcon, Medal and Label distinct.
sf::GameObject& MakeMarker(sf::Scene& scene, sf::Transform* parent) {
    HangarUi ui{scene};
    auto& root = scene.CreateObject("RankMarker", parent);
    root.AddComponent<sf::RectTransform>().sizeDelta = {110, 110};
    ui.Box("StopIcon", root.transform(), {0.5f, 0.5f}, {0, 8}, {14, 14}, HangarUi::Gold);
    auto& medal = ui.Box("Medal", root.transform(), {0.5f, 0.5f}, {0, 20}, {60, 60}, sf::Color::White());
    medal.preserveAspect = true;
    ui.Label("Label", root.transform(), {0.5f, 0}, {0, 16}, {100, 30}, 22).bold = true;
    return root;
}

// Template for one line of the unlock list. The icon ends at 47 and the label starts at 55 (300
// less half of 490), so long texts keep clear of the picture. Localize is there because the
// unlocks name their text by term.
sf::GameObject& MakeItem(sf::Scene& scene, sf::Transform* parent) {
    HangarUi ui{scene};
    auto& root = scene.CreateObject("RankItem", parent);
    root.AddComponent<sf::RectTransform>().sizeDelta = {560, 46};
    ui.Box("Icon", root.transform(), {0, 0.5f}, {26, 0}, {42, 42}, sf::Color::White()).preserveAspect = true;
    auto& t = ui.Label("Label", root.transform(), {0, 0.5f}, {300, 0}, {490, 40}, 24);
    t.alignment = sf::TextAlign::MiddleLeft;
    t.gameObject().AddComponent<sf::Localize>();
    return root;
}

// Builds the empty frame of page k; the rank's medal, texts, markers and items are not set here
// but reached through the RankInfo it returns. k counts from 0 and the object's name from 1, so k
// 0 is RankPage1. The position is left at zero since the layout group on the content places the
// pages.
RankInfo& BuildPage(HangarUi& ui, sf::Transform& content, int k) {
    auto& page = ui.Node("RankPage" + std::to_string(k + 1), content, {0, 0.5f}, {0, 0}, PageSize);
    auto& info = page.gameObject().AddComponent<RankInfo>();
    auto& t = page.transform();
    auto& medal = ui.Box("RankImg", t, {0.5f, 1}, {-300, -60}, {96, 96}, sf::Color::White());
    medal.preserveAspect = true;
    auto& header = ui.Label("Header", t, {0.5f, 1}, {40, -40}, {560, 50}, 36);
    header.bold = true;
    header.color = HangarUi::Gold;
    header.gameObject().AddComponent<sf::Localize>();
    auto& sub = ui.Label("SubTitle", t, {0.5f, 1}, {40, -84}, {560, 32}, 22);
    sub.gameObject().AddComponent<sf::Localize>();
    // The row is 110 high, the same as a marker, and ends just above the slider.
    auto& row = ui.Node("Markers", t, {0.5f, 1}, {0, -178}, {720, 110});
    auto& layout = row.gameObject().AddComponent<sf::HorizontalLayoutGroup>();
    layout.childAlignment = sf::TextAlign::MiddleCenter;
    auto& slider = sf::CreateSlider(t, "Slider", {0, 0}, {600, 18});
    slider.GetComponent<sf::RectTransform>()->SetAnchor({0.5f, 1});
    slider.GetComponent<sf::RectTransform>()->anchoredPosition = {0, -248};
    // The slider only shows progress: it takes no input, and its handle is hidden because there is
    // nothing to drag. The handle is tested first, as the slider may have none.
    slider.interactable = false;
    if (auto* handle = slider.handleRect.Get()) handle->gameObject().SetActive(false);
    auto& items = ui.Node("Unlocks", t, {0.5f, 0}, {0, 86}, {600, 150});
    auto& list = items.gameObject().AddComponent<sf::VerticalLayoutGroup>();
    // With 4 between items of 46, three unlocks take 3 x 46 + 2 x 4 = 146 of the 150 available; a
    // fourth would go past the box.
    list.spacing = 4;
    list.childAlignment = sf::TextAlign::UpperCenter;
    auto& left = ui.Button("ArrowLeft", t, {0, 0.5f}, {34, 0}, {56, 90}, HangarUi::Grey);
    ui.Label("Mark", left.transform(), {0.5f, 0.5f}, {0, 0}, {56, 90}, 40, "<").bold = true;
    auto& right = ui.Button("ArrowRight", t, {1, 0.5f}, {-34, 0}, {56, 90}, HangarUi::Grey);
    ui.Label("Mark", right.transform(), {0.5f, 0.5f}, {0, 0}, {56, 90}, 40, ">").bold = true;
    info.rankImg = medal;
    info.headerText = header;
    info.subTitle = sub;
    info.horizontalLayout = layout;
    info.slider = slider;
    info.descriptionParent = items.gameObject();
    info.ArrowLeft = left;
    info.ArrowRight = right;
    return info;
}

void BuildPager(RetentionUi& r, const Unlocks& unlocks) {
    auto& ui = r.ui;
    auto& engine = ui.scene.engine();
    const auto& settings = engine.resources().Load<StarSettings>(StarSettings::Resource);
    auto& panel = r.scene().CreateObject("RankPanel").AddComponent<RankPanel>();
    // The list is copied, so it must be complete and sorted before this call; later additions
    // would not reach the panel.
    panel.unlocks = unlocks.list;
    // The top-left corner: medal and rank name.
    auto& open = ui.Button("RankButton", r.main, {0, 1}, {161, -42}, {150, 64}, HangarUi::Card);
    auto& icon = ui.Box("Medal", open.transform(), {0, 0.5f}, {32, 0}, {50, 50}, sf::Color::White());
    icon.preserveAspect = true;
    auto& name = ui.Label("RankName", open.transform(), {0, 0.5f}, {100, 0}, {90, 50}, 22);
    name.bold = true;
    name.bestFit = true;
    panel.openPanelButton = open;
    panel.rankNameImg = icon;
    // The panel keeps the Localize and not the text, so the rank name is given as a term and
    // follows the language.
    panel.rankNameBttn = name.gameObject().AddComponent<sf::Localize>();

    auto m = ui.Window("RankWindow", {900, 560}, ModalWindow::OrderDefault);
    auto& view = sf::CreateScrollView(m.card, "RankPages", {0, 10}, {PageSize.x, PageSize.y}, true);
    // The view's own background is made clear so that the window's card shows behind the pages.
    view.GetComponent<sf::Image>()->color = sf::Color(0, 0, 0, 0);
    // Without inertia the pages don't coast on after a swipe, which would let them drift past the
    // page aimed at.
    view.inertia = false;
    auto& content = *view.content.Get();
    auto& layout = content.gameObject().AddComponent<sf::HorizontalLayoutGroup>();
    // The content grows with its pages: five of 860 make it about 4300 wide. If it kept a fixed
    // width, the later pages could not be scrolled to.
    layout.fitContent = true;
    const int pages = RankRules::Pages(settings);
    // Each page is allowed 30 pixels, a dot of 22 and a gap of 6 with a little to spare: five dots
    // need 134 of 150.
    auto& dots = ui.Node("Dots", m.card, {0.5f, 0}, {0, 34}, {static_cast<float>(pages) * 30, 24});
    dots.gameObject().AddComponent<sf::HorizontalLayoutGroup>().spacing = 6;
    // Page and dot are added in the same pass, so entry k of rankInfo and entry k of swipes belong
    // to the same rank. The panel gets only the gold square, which lies over the grey one; hiding
    // it leaves a grey dot.
    for (int k = 0; k < pages; ++k) {
        panel.rankInfo.emplace_back(&BuildPage(ui, content.transform(), k));
        auto& dot = ui.Box("Dot", dots.transform(), {0.5f, 0.5f}, {0, 0}, {22, 22}, HangarUi::Grey);
        auto& on = ui.Box("On", dot.transform(), {0.5f, 0.5f}, {0, 0}, {22, 22}, HangarUi::Gold);
        panel.swipes.emplace_back(&on.gameObject());
    }
    ui.CloseCross(m);  // after the pages, so they never draw over it or take its presses
    panel.panel = m.window;
    panel.scrollRect = view;
}

// Makes five pop-ups and gives the controller the level for each. A pop-up is built even if its
// level can't be reached, so the controller's window and button handles are filled either way.
void BuildPopups(RetentionUi& r, const Unlocks& unlocks) {
    auto& ui = r.ui;
    auto& pop = r.scene().CreateObject("PopupRankController").AddComponent<PopupRankController>();
    // Window and button come back through the last two arguments, which are the controller's own
    // handles, so each call must name a matching pair.
    auto make = [&](const std::string& name, const std::string& titleTerm, const std::string& title,
                    const std::string& itemTerm, const std::string& sprite, int order, sf::Handle<ModalWindow>& w,
                    sf::Handle<sf::Button>& b) {
        auto m = ui.Window(name, {520, 420}, order);
        ui.Term("Title", m.card, {0.5f, 1}, {0, -44}, {480, 50}, 36, titleTerm, title).color = HangarUi::Gold;
        // Graphics may be absent, and then the picture is built without a sprite instead of
        // failing.
        auto* g = ui.scene.engine().Get<sf::Graphics>();
        auto& img = ui.Box("Picture", m.card, {0.5f, 0.5f}, {0, 40}, {170, 170}, sf::Color::White(),
                           g ? g->Sprites().Find(sprite) : nullptr);
        img.preserveAspect = true;
        ui.Term("Text", m.card, {0.5f, 0.5f}, {0, -80}, {460, 44}, 28, itemTerm, "").bold = true;
        auto& ok = ui.TextButton("Ok", m.card, {0.5f, 0}, {0, 56}, {200, 66}, HangarUi::Green, "Wheel ok", "OK", 28);
        w = m.window;
        b = ok;
    };
    auto mapRow = [&](size_t i) -> std::pair<std::string, int> {
        const auto& scenes = ui.scene.engine().resources().Load<SceneSettings>(SceneSettings::Resource);
        // A missing row gets 1 << 30, about a thousand million, a level far above any rank in
        // practice, so no special case is needed where levels are compared.
        if (i >= scenes.SceneList.size()) return {"", 1 << 30};
        return {std::string(SceneOrder::NameOf(scenes.SceneList[i].NumberScene)), scenes.SceneList[i].Rank};
    };
    // Row 0 is the first map, so the second and third maps are rows 1 and 2. This relies on the
    // scene list's order and not on the ranks.
    const auto second = mapRow(1), third = mapRow(2);
    pop.rankSecondLevel = second.second;
    pop.rankThirdLevel = third.second;
    // Replaces the -1 of a kind no map lists by the same huge level; left as it is, -1 would lie
    // below every rank and count as already reached.
    auto booster = [&](size_t i) { return unlocks.boosterLevels[i] >= 0 ? unlocks.boosterLevels[i] : 1 << 30; };
    pop.rankSpeedBoosterLevel = booster(0);
    pop.rankDoubleBoosterLevel = booster(1);
    pop.rankImmunityBoosterLevel = booster(2);
    make("RankPopupSecondMap", "Rank popup map", "NEW MAP!", "Rank unlock " + second.first, "Map" + Capitalised(second.first),
         ModalWindow::OrderRank, pop.popupSecondPanel, pop.popupSecondPanelBttn);
    // After the wheel's pop-up when both come at once.
    make("RankPopupThirdMap", "Rank popup map", "NEW MAP!", "Rank unlock " + third.first, "Map" + Capitalised(third.first),
         ModalWindow::OrderWheel + 1, pop.popupThirdPanel, pop.popupThirdPanelBttn);
    // The three booster pop-ups share their title and their order with the second map's; only the
    // item's term, the picture and the handles differ.
    make("RankPopupSpeed", "Rank popup booster", "NEW BOOSTER!", "Rank unlock speed", "BoosterSpeed", ModalWindow::OrderRank,
         pop.popupSpeedBoosterPanel, pop.popupSpeedBoosterPanelBttn);
    make("RankPopupImmunity", "Rank popup booster", "NEW BOOSTER!", "Rank unlock immunity", "BoosterImmunity",
         ModalWindow::OrderRank, pop.popupImmunityBoosterPanel, pop.popupImmunityBoosterPanelBttn);
    make("RankPopupDouble", "Rank popup booster", "NEW BOOSTER!", "Rank unlock double", "BoosterDouble",
         ModalWindow::OrderRank, pop.popupDoubleBoosterPanel, pop.popupDoubleBoosterPanelBttn);
}

}  // namespace

// Call it after the survival button's builder, because survival's line is added only if its object
// is found. The unlocks are gathered and sorted once, then used by both the pager and the pop-ups.
void BuildRankUi(RetentionUi& r) {
    auto& engine = r.ui.scene.engine();
    // Templates belong to the engine and not to the scene, so a second build may find them
    // registered already. Testing one name is enough because the two are registered together.
    if (!engine.templates().Has("RankMarker")) {
        engine.templates().Register("RankMarker", MakeMarker);
        engine.templates().Register("RankItem", MakeItem);
    }
    Unlocks unlocks = ReadUnlocks(engine);
    if (auto* survival = engine.FindObjectOfType<SurvivalMode>(true))
        unlocks.list.push_back({survival->minRankLevel, "Rank unlock survival", "Survival"});
    // Lowest level first. The sort is stable, so unlocks of the same level keep the order they
    // were gathered in: maps, boosters, wheel, survival. A map and the speed booster at 3 with the
    // wheel at 2 come out as wheel, map, speed.
    std::stable_sort(unlocks.list.begin(), unlocks.list.end(),
                     [](const RankUnlock& a, const RankUnlock& b) { return a.level < b.level; });
    BuildPager(r, unlocks);
    BuildPopups(r, unlocks);
}

}  // namespace skyfang
