#include "game/scenes/TutorialUi.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/frontend/TutorialSteps.hpp"
#include "game/hangar/Merge.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/scenes/HangarUiKit.hpp"

namespace skyfang {
namespace {

// The one table of the steps: the name reported in analytics and the object of the
// hangar the step's hint points at (empty: none). A window or button added later
// takes its place here, e.g. step 3 moves to the tasks button once it exists.
struct StepTarget {
    const char* name;
    const char* target;
};
constexpr StepTarget Steps[TutorialSteps::StepCount] = {
    {"welcome", ""},
    {"merge", "Cells"},
    {"choose", "Showcase"},
    {"button", "TasksButton"},
    {"buy", "BuyButton"},
};

// The steps' strip with Skip lies over the field's own hint line, between the top bar and
// the field's first row, right of the task pill and left of the showcase card.
constexpr sf::Vec2 TopStripAt{565, -106};  // from the top-left corner
constexpr sf::Vec2 TopStripSize{630, 50};

constexpr int TutorialSortingOrder = 45;  // over the hangar and the side bar, under the windows
constexpr const char* ArrowSprite = "TutorialArrow";

// A gold arrow pointing down, drawn once.
const sf::Sprite* Arrow(sf::Engine& engine) {
    auto* g = engine.Get<sf::Graphics>();
    if (!g) return nullptr;
    if (auto* s = g->Sprites().Find(ArrowSprite)) return s;
    const int n = 64;
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float cx = std::fabs(static_cast<float>(x) - 31.5f);
            const bool shaft = y < 30 && cx < 9;
            const bool head = y >= 26 && cx < (63.0f - static_cast<float>(y)) * 0.85f;
            if (!shaft && !head) continue;
            const bool edge = (shaft && cx > 6 && y < 28) || (head && cx > (63.0f - static_cast<float>(y)) * 0.85f - 3);
            uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
            p[0] = edge ? 150 : 255;
            p[1] = edge ? 100 : 214;
            p[2] = edge ? 10 : 64;
            p[3] = 255;
        }
    return &g->Sprites().Add(ArrowSprite, n, n, std::move(px));
}

sf::Image& ArrowAt(HangarUi& ui, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, float angle) {
    auto& a = ui.Box("Arrow", parent, anchor, pos, {64, 64}, sf::Color::White(), Arrow(ui.scene.engine()));
    a.transform().SetLocalEulerAngles({0, 0, angle});
    // A slow bob draws the eye without hiding what it points at.
    sf::DoScale(a.transform(), 1.2f, 0.5f).SetLoops(-1, sf::LoopType::Yoyo);
    return a;
}

// A strip of text with an optional Skip button, at a place of the screen.
sf::Button* Strip(HangarUi& ui, sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos,
                  const std::string& term, const std::string& fallback, bool skip) {
    const float width = skip ? TopStripSize.x : 480.0f;
    // Opaque: the field's own hint line lies under the top strip.
    auto& back = ui.Box(name, parent, anchor, pos, {width, TopStripSize.y}, sf::Color::Rgba8(12, 18, 36, 255));
    auto& bt = back.transform();
    // The text fills what the Skip button leaves.
    const float textWidth = skip ? width - 170 : 460;
    ui.Term("Text", bt, {0, 0.5f}, {10 + textWidth / 2, 0}, {textWidth, TopStripSize.y - 6}, 26, term, fallback)
        .bestFit = true;
    if (!skip) return nullptr;
    return &ui.TextButton("Skip", bt, {1, 0.5f}, {-75, 0}, {140, TopStripSize.y - 8}, HangarUi::Grey, "Tutorial Skip",
                          "Skip", 24);
}

}  // namespace

void BuildHangarTutorial(sf::Scene& scene, MergeController& controller, ShopController& shop) {
    if (!scene.engine().Get<sf::Graphics>()) return;
    HangarUi ui{scene};
    auto& holder = scene.CreateObject("TutorialSteps");
    auto& tutorial = holder.AddComponent<TutorialSteps>();
    auto& canvas = sf::CreateCanvas(scene, "TutorialCanvas", TutorialSortingOrder);
    auto& area = ui.Node("TutorialArea", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    area.Stretch();
    tutorial.overlay = area.gameObject().AddComponent<sf::CanvasGroup>();
    auto& at = area.transform();
    tutorial.tutorialSteps.resize(TutorialSteps::StepCount);
    for (int i = 0; i < TutorialSteps::StepCount; ++i) tutorial.tutorialSteps[static_cast<size_t>(i)].NameStep = Steps[i].name;
    auto target = [&](int i) -> sf::GameObject* {
        return *Steps[i].target ? scene.Find(Steps[i].target) : nullptr;
    };

    // 0: the welcome card, a window of the hangar queue.
    {
        auto m = ui.Window("TutorialWelcome", {600, 400}, ModalWindow::OrderTutorial);
        ui.Term("Title", m.card, {0.5f, 1}, {0, -50}, {560, 60}, 38, "Tutorial Welcome Title", "WELCOME TO THE HANGAR!")
            .color = HangarUi::Gold;
        auto& text = ui.Term("Text", m.card, {0.5f, 0.5f}, {0, 20}, {520, 150}, 28, "Tutorial Welcome Text",
                             "Buy dragons, merge them into stronger ones and take the best into the arena.");
        text.wrap = true;
        auto& next = ui.TextButton("Next", m.card, {0.5f, 0}, {120, 70}, {220, 76}, HangarUi::Green, "Tutorial Next", "Next");
        auto& skip = ui.TextButton("Skip", m.card, {0.5f, 0}, {-120, 70}, {200, 76}, HangarUi::Grey, "Tutorial Skip", "Skip");
        auto& step = tutorial.tutorialSteps[0];
        step.ButtonDone = next;
        step.ButtonSkip = {skip};
        step.StepPanels = {m.window.gameObject()};
    }
    // 1: over the field, an arrow into it.
    {
        auto& panel = ui.Node("TutorialMerge", at, {0.5f, 0.5f}, {0, 0}, {0, 0});
        panel.Stretch();
        sf::Button* skip = Strip(ui, panel.transform(), "Strip", {0, 1}, TopStripAt, "Tutorial Merge",
                                 "Merge two dragons of the same level", true);
        // Right of the field's first row, pointing into it: clear of the dragons on it.
        ArrowAt(ui, panel.transform(), {0, 1}, {730, -225}, -90);
        auto& step = tutorial.tutorialSteps[1];
        if (skip) step.ButtonSkip = {*skip};
        if (auto* text = panel.transform().Find("Strip/Text")) tutorial.mergeText = text->gameObject().GetComponent<sf::Localize>();
        step.StepPanels = {panel.gameObject()};
    }
    // 2: a finger beside the dragon to choose, moved by the tutorial each frame.
    {
        auto& panel = ui.Node("TutorialChoose", at, {0.5f, 0.5f}, {0, 0}, {0, 0});
        panel.Stretch();
        sf::Button* skip = Strip(ui, panel.transform(), "Strip", {0, 1}, TopStripAt, "Tutorial Choose",
                                 "Drag it to the showcase to fly it", true);
        auto& finger = ui.Node("Finger", panel.transform(), {0.5f, 0.5f}, {0, 0}, {64, 64});
        auto& arrow = ArrowAt(ui, finger.transform(), {0.5f, 0.5f}, {0, 0}, -90);  // points left, at the dragon
        (void)arrow;
        auto& step = tutorial.tutorialSteps[2];
        if (skip) step.ButtonSkip = {*skip};
        step.StepPanels = {panel.gameObject()};
        tutorial.finger = finger;
    }
    // 3: an arrow at the hangar button of the table.
    {
        auto& panel = ui.Node("TutorialButton", at, {0.5f, 0.5f}, {0, 0}, {0, 0});
        panel.Stretch();
        sf::Button* skip = Strip(ui, panel.transform(), "Strip", {0, 1}, TopStripAt, "Tutorial Tasks", "Open your tasks", true);
        auto& step = tutorial.tutorialSteps[3];
        if (skip) step.ButtonSkip = {*skip};
        step.StepPanels = {panel.gameObject()};
        if (auto* t = target(3)) {
            tutorial.bttnStepFour = t->GetComponent<sf::Button>();
            auto* r = t->GetComponent<sf::RectTransform>();
            // Off the button's lower right corner, pointing up-left at it: the task pill to its
            // right and the button below stay clear.
            auto& arrow = ArrowAt(ui, r ? r->transform() : at, {1, 0}, {40, -14}, -135);
            // Shown and hidden with the step's panel.
            step.StepPanels.emplace_back(arrow.gameObject());
        } else {
            sf::Log::Warn("tutorial: no '{}' for the button step", Steps[3].target);
        }
    }
    // 4: a finger on BUY after a long idle time.
    {
        auto& step = tutorial.tutorialSteps[4];
        if (auto* t = target(4)) {
            tutorial.buyButton = t->GetComponent<sf::Button>();
            auto& panel = ui.Node("TutorialBuy", t->transform(), {0.5f, 1}, {0, 90}, {480, 120});
            Strip(ui, panel.transform(), "Strip", {0.5f, 1}, {0, -30}, "Tutorial Buy", "Buy a dragon", false);
            ArrowAt(ui, panel.transform(), {0.5f, 0}, {0, 20}, 0);
            step.StepPanels = {panel.gameObject()};
        }
    }
    for (auto& step : tutorial.tutorialSteps)
        for (auto& p : step.StepPanels)
            if (p && !p->GetComponent<ModalWindow>()) p->SetActive(false);

    if (auto* s = scene.Find(Steps[2].target)) tutorial.showcase = *s;
    sf::Handle<MergeController> mc = controller;
    sf::Handle<ShopController> sc = shop;
    tutorial.buySkin = [mc](int index) {
        if (auto* c = mc.Get()) c->BuySkin(index, "");
    };
    tutorial.hasFreeCell = [sc] { return sc.Get() && sc.Get()->HasFreeCell(); };
    tutorial.dragonOfIndex = [mc](int index) -> sf::GameObject* {
        if (auto* c = mc.Get())
            for (auto* m : c->Dragons())
                if (m->Index == index && m->cell && !m->IsMerging() && m->gameObject().ActiveInHierarchy())
                    return &m->gameObject();
        return nullptr;
    };
    tutorial.hasPair = [mc] {
        auto* c = mc.Get();
        if (!c) return false;
        std::vector<int> levels;
        for (auto* m : c->Dragons())
            if (m->cell && !m->IsMerging()) levels.push_back(m->Index);
        std::sort(levels.begin(), levels.end());
        return std::adjacent_find(levels.begin(), levels.end()) != levels.end();
    };
    TutorialSteps* t = &tutorial;
    controller.OnMerge.Subscribe(tutorial, [t] { t->OnMerge(); });
    controller.Upd.Subscribe(tutorial, [t](int, sf::GameObject*) { t->OnShowcaseChanged(); });
}

}  // namespace skyfang
