// Small and odd-shaped windows: every control a player can press stays on the screen and
// clear of the bottom banner, in the hangar with each of its windows and in a match.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/PublisherSdk.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Selectable.hpp"
#include "game/arena/GameManager.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/frontend/ChangeName.hpp"
#include "game/frontend/DevPanel.hpp"
#include "game/frontend/LanguagePanel.hpp"
#include "game/frontend/SettingsPanel.hpp"
#include "FrontendFixture.hpp"

namespace skyfang {
namespace {

using sftest::FrontendGame;

struct Size {
    int w, h;
};
// The reference, the smallest window the game allows, classic desktop sizes, a wide one
// and a 16:9 one small enough for the banner's least height to matter.
constexpr Size Sizes[] = {{1280, 720}, {800, 600}, {640, 480}, {320, 240}, {1920, 800}, {640, 360}};

sf::Rect Intersect(const sf::Rect& a, const sf::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::string Path(const sf::GameObject& go) {
    std::string path = go.name;
    for (auto* t = go.transform().Parent(); t; t = t->Parent()) path = t->gameObject().name + "/" + path;
    return path;
}

// The controls a player sees and can press: their screen rects as drawn (clipped by the
// masks above them), leaving out those faded out or clipped away entirely.
std::vector<std::pair<std::string, sf::Rect>> VisibleControls(sf::Engine& engine) {
    for (auto* canvas : engine.FindObjectsOfType<sf::Canvas>()) canvas->UpdateLayout();
    std::vector<std::pair<std::string, sf::Rect>> out;
    for (auto* s : engine.FindObjectsOfType<sf::Selectable>()) {
        if (!s->IsActiveAndEnabled() || !s->interactable) continue;
        auto* rt = s->gameObject().GetComponent<sf::RectTransform>();
        if (!rt) continue;
        sf::Rect r = rt->ScreenRect();
        bool faded = false;
        for (const sf::Transform* t = &s->transform(); t; t = t->Parent()) {
            const sf::GameObject& go = t->gameObject();
            if (auto* g = go.GetComponent<sf::CanvasGroup>(); g && g->Enabled() && g->alpha < 0.05f) faded = true;
            if (auto* m = go.GetComponent<sf::RectMask>(); m && m->Enabled() && t != &s->transform())
                r = Intersect(r, go.GetComponent<sf::RectTransform>()->ScreenRect());
        }
        if (!faded && r.w >= 1 && r.h >= 1) out.emplace_back(Path(s->gameObject()), r);
    }
    return out;
}

// Every visible control lies on the screen and misses the banner strip.
void ExpectClearOfTheBanner(FrontendGame& f, const std::string& what) {
    auto* g = f.game.engine().Get<sf::Graphics>();
    const sf::Vec2 screen = g->ScreenSize();
    const float banner = sf::PublisherSdk::BannerHeight(screen);
    ASSERT_GT(g->BottomOverlay(), 0) << "the banner shows and the drawing room knows its strip";
    const sf::Rect strip{0, screen.y - banner, screen.x, banner};
    const auto controls = VisibleControls(f.game.engine());
    EXPECT_FALSE(controls.empty()) << what;
    for (const auto& [name, r] : controls) {
        SCOPED_TRACE(fmt::format("{} at {}x{}: {} ({:.1f}, {:.1f}, {:.1f} x {:.1f})", what, screen.x, screen.y, name,
                                 r.x, r.y, r.w, r.h));
        const sf::Rect under = Intersect(r, strip);
        EXPECT_TRUE(under.w < 0.5f || under.h < 0.5f) << "under the banner";
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= screen.x + 0.5f && r.y + r.h <= screen.y + 0.5f)
            << "cut off by the screen's edge";
    }
}

void Resize(FrontendGame& f, Size s) {
    f.game.engine().Get<sf::Graphics>()->SetScreenSize(s.w, s.h);
    f.game.Step();
}

TEST(SmallWindows, HangarControlsAndEveryWindowStayOnScreenAndClearOfTheBanner) {
    FrontendGame f;
    f.OpenHangar();
    while (ModalWindow::CloseTop(f.game.engine())) f.game.Step();
    for (const Size s : Sizes) {
        Resize(f, s);
        ExpectClearOfTheBanner(f, "hangar");
        for (auto* w : f.game.engine().FindObjectsOfType<ModalWindow>(true)) {
            w->Open();
            f.game.Step();
            if (w->IsOpen()) ExpectClearOfTheBanner(f, w->id);
            w->Close();
            f.game.Step();
        }
    }
}

TEST(SmallWindows, MatchControlsThePauseCardAndTheResultsStayOnScreenAndClearOfTheBanner) {
    FrontendGame f;
    f.game.LoadScene("beach");
    auto* manager = f.Find<GameManager>();
    auto* card = f.Find<SettingsPanel>();
    ASSERT_TRUE(manager && card);
    ASSERT_TRUE(f.game.StepUntil([&] { return manager->State() == GameState::Tutorial; }, 15));
    manager->GameSetState();
    f.game.StepSeconds(0.5);
    for (const Size s : Sizes) {
        Resize(f, s);
        ExpectClearOfTheBanner(f, "match");
        card->settingsButton.Get()->Press();
        f.game.Step();
        ExpectClearOfTheBanner(f, "pause card");
        card->closeSettingsPanel.Get()->Press();
        f.game.Step();
    }
    manager->WinState();
    f.game.StepSeconds(3);
    for (const Size s : Sizes) {
        Resize(f, s);
        ExpectClearOfTheBanner(f, "results");
    }
}

// A press at the centre and near each corner of the button's visible part reaches it (or
// a child of it): nothing else lies over any of it.
void ExpectReachable(FrontendGame& f, const sf::Component& control, const std::string& what) {
    sf::Rect r = control.gameObject().GetComponent<sf::RectTransform>()->ScreenRect();
    for (auto* t = control.transform().Parent(); t; t = t->Parent())
        if (auto* m = t->gameObject().GetComponent<sf::RectMask>(); m && m->Enabled())
            r = Intersect(r, t->gameObject().GetComponent<sf::RectTransform>()->ScreenRect());
    ASSERT_GT(r.w * r.h, 0) << what << " " << control.gameObject().name << " is clipped away";
    auto* events = f.game.engine().Get<sf::EventSystem>();
    const float dx = std::min(3.0f, r.w / 4), dy = std::min(3.0f, r.h / 4);
    const sf::Vec2 points[] = {{r.x + r.w / 2, r.y + r.h / 2}, {r.x + dx, r.y + dy}, {r.x + r.w - dx, r.y + dy},
                               {r.x + dx, r.y + r.h - dy}, {r.x + r.w - dx, r.y + r.h - dy}};
    for (const sf::Vec2 p : points) {
        const sf::Graphic* hit = events->RaycastUI(p);
        bool mine = false;
        for (const sf::Transform* t = hit ? &hit->transform() : nullptr; t && !mine; t = t->Parent())
            mine = t == &control.transform();
        EXPECT_TRUE(mine) << what << ": " << control.gameObject().name << " at (" << p.x << ", " << p.y
                          << ") is covered by " << (hit ? Path(hit->gameObject()) : std::string("nothing"));
    }
}

// The invisible code buttons of the hangar take presses: they must miss every control
// and the showcase's pedestal (a world thing the player drops dragons on).
void ExpectCodeButtonsClear(FrontendGame& f, const DevPanel& dev) {
    auto* cam = f.game.engine().Get<sf::Graphics>()->MainCamera();
    const auto controls = VisibleControls(f.game.engine());
    for (const auto& b : dev.bttns) {
        const sf::Rect d = b.Bttn.Get()->gameObject().GetComponent<sf::RectTransform>()->ScreenRect();
        for (const auto& [name, r] : controls) {
            if (name.find("DevButton") != std::string::npos) continue;
            const sf::Rect both = Intersect(d, r);
            EXPECT_TRUE(both.w < 0.5f || both.h < 0.5f) << b.Value << " over " << name;
        }
        for (const float dx : {-1.9f, 0.0f, 1.9f}) {
            const sf::Vec3 p = cam->WorldToScreen({9.7f + dx, 0, -0.8f});
            EXPECT_FALSE(d.Contains({p.x, p.y})) << b.Value << " over the pedestal";
        }
    }
}

// The settings card's buttons and each entry of its two lists (the flag grid, the
// languages) can be pressed, in the hangar and paused in a match, at every size; so can
// the name window's and the developer panel's.
TEST(SmallWindows, EveryButtonOfTheFrontEndWindowsCanBePressed) {
    FrontendGame f;
    f.OpenHangar();
    while (ModalWindow::CloseTop(f.game.engine())) f.game.Step();
    auto cardAndLists = [&](const std::string& where) {
        auto* card = f.Find<SettingsPanel>();
        ExpectReachable(f, *card->closeSettingsPanel.Get(), where);
        ExpectReachable(f, *card->privacyPolicyButton.Get(), where);
        for (auto& b : card->mainMenuButton) ExpectReachable(f, *b.Get(), where);
        for (LanguagePanel* list : {static_cast<LanguagePanel*>(f.Find<ChooseCountry>()),
                                    static_cast<LanguagePanel*>(f.Find<ChooseLanguage>())}) {
            ExpectReachable(f, *list->panelBttn.Get(), where);
            list->Toggle();
            f.game.Step();
            EXPECT_GE(list->Entries().size(), 3u);
            for (auto& e : list->Entries()) ExpectReachable(f, *e.Get(), where + " list");
            list->Toggle();
            f.game.Step();
        }
    };
    for (const Size s : Sizes) {
        Resize(f, s);
        SCOPED_TRACE(fmt::format("{}x{}", s.w, s.h));
        f.OpenSettingsCard();
        f.game.Step();
        cardAndLists("hangar card");
        f.Find<SettingsPanel>()->closeSettingsPanel.Get()->Press();
        auto* name = f.Find<ChangeName>();
        name->window.Get()->SetActive(true);
        f.game.Step();
        ExpectReachable(f, *name->nameInputField.Get(), "name window");
        ExpectReachable(f, *name->closeWindow[0].Get(), "name window");
        name->closeWindow[0].Get()->Press();
        auto* dev = f.Find<DevPanel>();
        ExpectCodeButtonsClear(f, *dev);
        for (auto& b : dev->bttns) ExpectReachable(f, *b.Bttn.Get(), "code buttons");
        dev->devPanel.Get()->SetActive(true);
        f.game.Step();
        ExpectReachable(f, *dev->devPanelCloseBttn.Get(), "developer panel");
        dev->devPanelCloseBttn.Get()->Press();
        f.game.Step();
    }

    f.game.LoadScene("beach");
    auto* manager = f.Find<GameManager>();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(f.game.StepUntil([&] { return manager->State() == GameState::Tutorial; }, 15));
    manager->GameSetState();
    f.game.Step();
    for (const Size s : Sizes) {
        Resize(f, s);
        SCOPED_TRACE(fmt::format("{}x{}", s.w, s.h));
        auto* card = f.Find<SettingsPanel>();
        ExpectReachable(f, *card->settingsButton.Get(), "gear");
        for (auto& b : f.Find<DevPanel>()->bttns) ExpectReachable(f, *b.Bttn.Get(), "arena code buttons");
        card->settingsButton.Get()->Press();
        f.game.Step();
        cardAndLists("pause card");
        card->closeSettingsPanel.Get()->Press();
        f.game.Step();
    }
}

// A real window (SDL's dummy driver) is never made smaller than the 320 x 240 the
// interface is laid out for.
TEST(SmallWindows, AWindowStopsAtTheSmallestSize) {
    FrontendGame f({.adjust = [](Options& o) {
        o.headless = false;
        o.windowWidth = 640;
        o.windowHeight = 480;
    }});
    auto* g = f.game.engine().Get<sf::Graphics>();
    g->SetScreenSize(200, 100);
    EXPECT_EQ(g->ScreenSize().x, 320);
    EXPECT_EQ(g->ScreenSize().y, 240);
    g->SetScreenSize(400, 300);
    EXPECT_EQ(g->ScreenSize().x, 400);
    EXPECT_EQ(g->ScreenSize().y, 300);
}

// The world is filmed as the canvases lay out, so a world point under a control at the
// reference stays under it on any screen.
TEST(SmallWindows, TheWorldViewFollowsTheLayout) {
    FrontendGame f;
    f.OpenHangar();
    auto* g = f.game.engine().Get<sf::Graphics>();
    auto* cam = g->MainCamera();
    auto* canvas = f.Find<sf::Canvas>();
    ASSERT_TRUE(cam && canvas);
    const sf::Vec3 pedestal{9.7f, 0, -0.8f};
    const sf::Vec3 at720 = cam->WorldToScreen(pedestal);
    for (const Size s : Sizes) {
        Resize(f, s);
        SCOPED_TRACE(fmt::format("{}x{}", s.w, s.h));
        const sf::ReferenceFit fit = g->FitReference();
        const sf::Rect frame = fit.Frame();
        const sf::Vec3 p = cam->WorldToScreen(pedestal);
        EXPECT_NEAR(p.x, frame.x + at720.x * fit.scale, 0.5f);
        EXPECT_NEAR(p.y, frame.y + at720.y * fit.scale, 0.5f);
        EXPECT_NEAR(canvas->ScaleFactor(), fit.scale, 1e-5f);
        // And back: a press on the pedestal finds the pedestal.
        sf::Vec3 ground;
        ASSERT_TRUE(cam->ScreenToGround({p.x, p.y}, 0, ground));
        EXPECT_NEAR(ground.x, pedestal.x, 1e-2f);
        EXPECT_NEAR(ground.z, pedestal.z, 1e-2f);
    }
}

}  // namespace
}  // namespace skyfang
