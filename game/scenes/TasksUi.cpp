// The tasks button in the left column (with its badge), the notification pill beside
// it, and the task window: two tabs, each a scrolled list of rows made from the
// "TaskRow" template.
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/rewards/TaskInfo.hpp"
#include "game/rewards/Tasks.hpp"
#include "game/scenes/RetentionUi.hpp"

namespace skyfang {
namespace {

// Matches the list's inner width: the 860 view less 20 of padding on each side.
constexpr sf::Vec2 RowSize{820, 96};

// Builder registered for the "TaskRow" template. It makes its own HangarUi from the scene it is
// given, because it can run long after BuildTasksUi has returned. Texts and states are left for
// TaskInfo, which receives every part that changes.
sf::GameObject& BuildTaskRow(sf::Scene& scene, sf::Transform* parent) {
    HangarUi ui{scene};
    auto& root = scene.CreateObject("TaskRow", parent);
    auto& rect = root.AddComponent<sf::RectTransform>();
    rect.sizeDelta = RowSize;
    auto& t = root.transform();
    auto& row = root.AddComponent<TaskInfo>();
    auto& lights = ui.Box("Lights", t, {0.5f, 0.5f}, {0, 0}, RowSize, sf::Color::Rgba8(255, 214, 64, 70));
    // Six units smaller than the box before it, so that one shows as a rim 3 units wide.
    ui.Box("Back", t, {0.5f, 0.5f}, {0, 0}, {RowSize.x - 6, RowSize.y - 6}, sf::Color::Rgba8(40, 52, 84));
    // Spans x 10 to 370 from the row's left edge. The progress bar starts at 385, so a wider label
    // would run into it.
    auto& name = ui.Label("Name", t, {0, 1}, {190, -24}, {360, 34}, 24);
    name.alignment = sf::TextAlign::MiddleLeft;
    name.bold = true;
    auto& desc = ui.Label("Description", t, {0, 0}, {190, 24}, {360, 30}, 18);
    desc.alignment = sf::TextAlign::MiddleLeft;
    desc.color = sf::Color::Rgba8(190, 205, 240);
    auto& slider = sf::CreateSlider(t, "Slider", {0, 0}, {170, 22});
    slider.GetComponent<sf::RectTransform>()->SetAnchor({0.5f, 0.5f});
    slider.GetComponent<sf::RectTransform>()->anchoredPosition = {60, 12};
    slider.interactable = false;  // a progress bar
    // The handle may be missing, hence the check; a progress bar has nothing to drag.
    if (auto* handle = slider.handleRect.Get()) handle->gameObject().SetActive(false);
    auto& count = ui.Label("TotalCountText", t, {0.5f, 0.5f}, {60, -18}, {170, 26}, 18);
    const sf::Sprite* coin = HangarCoinSprite(scene.engine());
    const sf::Sprite* gem = HangarDiamondSprite(scene.engine());
    auto& coins = ui.Box("IconCoins", t, {1, 0.5f}, {-260, 0}, {36, 36}, sf::Color::White(), coin);
    // Shares its place and size with the coin icon, so the row looks right with just one of the
    // two active.
    auto& diamond = ui.Box("IconDiamond", t, {1, 0.5f}, {-260, 0}, {36, 36}, sf::Color::White(), gem);
    auto& reward = ui.Label("RewardText", t, {1, 0.5f}, {-196, 0}, {90, 36}, 24);
    reward.bold = true;
    reward.color = HangarUi::Gold;
    auto& glow = ui.Box("Animator", t, {1, 0.5f}, {-80, 0}, {150, 70}, sf::Color::Rgba8(255, 240, 120, 90));
    auto& claim = ui.TextButton("Claim", t, {1, 0.5f}, {-80, 0}, {136, 58}, HangarUi::Green, "Tasks claim", "CLAIM", 24);
    // Takes the same place and size as the claim button, so one can replace the other without
    // moving the rest of the row.
    auto& done = ui.Term("Done", t, {1, 0.5f}, {-80, 0}, {136, 58}, 24, "Tasks done", "DONE");
    done.color = sf::Color::Rgba8(140, 230, 140);
    auto& badge = ui.Box("Attention", t, {1, 1}, {-14, -14}, {22, 22}, sf::Color::Rgba8(230, 40, 40));
    row.lights = lights.gameObject();
    // Name and description start as plain labels because their terms differ from row to row; the
    // row keeps the Localize components to set them through.
    row.label = name.gameObject().AddComponent<sf::Localize>();
    row.description = desc.gameObject().AddComponent<sf::Localize>();
    row.slider = slider;
    row.totalCountText = count;
    row.iconCoins = coins.gameObject();
    row.iconDiamond = diamond.gameObject();
    row.rewardText = reward;
    row.animator = glow.gameObject();
    row.shadow = claim;
    row.done = done.gameObject();
    row.attention = badge.gameObject();
    return root;
}

// One tab: its button at the top of the card and its scrolled list.
void BuildTab(HangarUi& ui, Tasks& tasks, HangarUi::Modal& m, int index, const std::string& term,
              const std::string& fallback) {
    // With a width of 360 the tabs cover -370 to -10 and 10 to 370, which leaves a gap of 20 in
    // the middle.
    const float x = index == 0 ? -190.0f : 190.0f;
    auto& button = ui.Button(index == 0 ? "DailyTab" : "AchievementsTab", m.card, {0.5f, 1}, {x, -96}, {360, 56},
                             HangarUi::Grey);
    // Covers the whole grey button in blue when active. The label is made after it and so stays on
    // top.
    auto& active = ui.Box("ActiveWin", button.transform(), {0.5f, 0.5f}, {0, 0}, {360, 56}, HangarUi::Blue);
    ui.Term("Label", button.transform(), {0.5f, 0.5f}, {0, 0}, {340, 50}, 26, term, fallback).bold = true;
    auto& badge = ui.Box("Attention", button.transform(), {1, 1}, {-10, -10}, {24, 24}, sf::Color::Rgba8(230, 40, 40));
    // Both tabs put their list at the same place in the card, so one has to be hidden while the
    // other is shown.
    auto& view = sf::CreateScrollView(m.card, index == 0 ? "DailyList" : "AchievementsList", {0, -50}, {860, 410}, false);
    view.GetComponent<sf::Image>()->color = sf::Color::Rgba8(16, 22, 40, 220);
    auto& content = *view.content.Get();
    auto& layout = content.gameObject().AddComponent<sf::VerticalLayoutGroup>();
    layout.spacing = 8;
    layout.padding = {20, 20, 10, 10};
    // Lets the content's size follow its rows, which is what gives the view something to scroll as
    // the list grows.
    layout.fitContent = true;
    layout.childAlignment = sf::TextAlign::UpperCenter;
    // The slot is indexed, not appended, so taskWindows must already hold it. Index 0 is the daily
    // tab and 1 the achievements.
    auto& w = tasks.taskWindows[index];
    // Rows belong under the scrolled content, while MainWindow is the whole view, so hiding a
    // tab's list hides its background too.
    w.ParentItem = content.gameObject();
    w.MainWindow = view.gameObject();
    w.ActiveWin = active.gameObject();
    w.Attention = badge.gameObject();
    w.ActiveWindow = button;
}

}  // namespace

// Creates the Tasks component first, since BuildTab writes into its taskWindows, and connects the
// remaining widgets at the end. The object name "TasksButton" is also looked up by the hangar
// tutorial for its button step; after a rename that step would find no target and log a warning.
void BuildTasksUi(RetentionUi& r) {
    auto& ui = r.ui;
    auto& engine = ui.scene.engine();
    // The templates belong to the engine, not to the scene, so a later build of the hangar can
    // find the name already registered.
    if (!engine.templates().Has("TaskRow")) engine.templates().Register("TaskRow", BuildTaskRow);
    auto& tasks = r.scene().CreateObject("Tasks").AddComponent<Tasks>();
    // The left column's first button and the notification pill beside it.
    auto& open = ui.Button("TasksButton", r.main, {0, 1}, {46, -156}, {72, 72}, HangarUi::Blue);
    ui.Term("Label", open.transform(), {0.5f, 0}, {0, 14}, {70, 22}, 15, "Tasks button", "TASKS").bold = true;
    ui.Label("Icon", open.transform(), {0.5f, 0.5f}, {0, 8}, {60, 40}, 34, "✔").color = HangarUi::Gold;
    auto& badge = ui.Box("Attention", open.transform(), {1, 1}, {-6, -6}, {24, 24}, sf::Color::Rgba8(230, 40, 40));
    // Covers x 92 to 330, which starts 10 units right of the tasks button, whose right edge is at
    // 82.
    auto& pill = ui.Box("NotificationPill", r.main, {0, 1}, {211, -146}, {238, 28}, sf::Color::Rgba8(22, 30, 52, 220));
    auto& glow = ui.Box("Glow", pill.transform(), {0.5f, 0.5f}, {0, 0}, {244, 34}, sf::Color::Rgba8(255, 214, 64, 110));
    // Kept first among the pill's children so that the text is drawn over it.
    glow.transform().SetAsFirstSibling();
    auto& line = ui.Label("NotificationText", pill.transform(), {0.5f, 0.5f}, {0, 0}, {230, 26}, 15);
    // Longer notifications shrink from 15 down to 9 to fit the pill's fixed width.
    line.bestFit = true;
    line.minFontSize = 9;

    auto m = ui.Window("TasksWindow", {900, 560}, ModalWindow::OrderDefault);
    ui.Term("Title", m.card, {0.5f, 1}, {0, -36}, {600, 46}, 34, "Tasks title", "TASKS").color = HangarUi::Gold;
    auto& close = ui.CloseCross(m);
    BuildTab(ui, tasks, m, 0, "Tasks daily tab", "DAILY");
    BuildTab(ui, tasks, m, 1, "Tasks achievements tab", "ACHIEVEMENTS");
    tasks.window = m.window;
    tasks.openWindow = open;
    tasks.closeWindow = close;
    tasks.attention = badge.gameObject();
    tasks.notificationGlow = glow.gameObject();
    tasks.notificationText = line;
    // Merging can change task progress, so each merge refreshes the tasks. The lambda holds a
    // plain reference, so it must not run after the Tasks component is gone; the component is
    // passed as the subscriber as well.
    r.controller.OnMerge.Subscribe(tasks, [&tasks] { tasks.Refresh(); });
}

}  // namespace skyfang
