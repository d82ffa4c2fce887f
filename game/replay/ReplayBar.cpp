/*
 * Builds the strip of controls drawn over a match being played back, keeps it current and tells
 * which control a screen point falls on. Create runs the builder once, which stores handles to the
 * parts in the bar; after that Show rewrites texts, colours and widths from its arguments alone,
 * and HitAt only reads rectangles. The bar remembers no pause, speed or position, so its caller
 * owns them and must call Show again when they change. Show hides the speed boxes at the end and
 * HitAt skips hidden objects, so what is seen and what can be pressed agree.
 */
#include "game/replay/ReplayBar.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace skyfang {
namespace {

constexpr int SortingOrder = 1000;  // over every window of the match
const sf::Color Back = sf::Color(0.05f, 0.07f, 0.12f, 0.82f);
const sf::Color Button = sf::Color::Rgba8(55, 71, 99);
const sf::Color Chosen = sf::Color::Rgba8(67, 160, 71);
// The index ties this list to speedButtons and to speedHits in HitAt: entry 2 is speed 4, the
// third box and Hit::Speed4. Change all three together.
constexpr int Speeds[3] = {1, 2, 4};

sf::Image& Box(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
               sf::Color c) {
    auto& img = sf::CreateAnchoredRect(parent, name, anchor, pos, size).gameObject().AddComponent<sf::Image>();
    img.color = c;
    img.raycastTarget = false;
    return img;
}

sf::Text& Label(sf::Transform& parent, const std::string& name, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                float fontSize, sf::TextAlign align = sf::TextAlign::MiddleCenter) {
    auto& t = sf::CreateAnchoredRect(parent, name, anchor, pos, size).gameObject().AddComponent<sf::Text>();
    t.fontSize = fontSize;
    t.alignment = align;
    t.wrap = false;
    t.color = sf::Color::White();
    t.raycastTarget = false;
    return t;
}

// Drops the fraction and has no hours field: 75.9 gives "1:15" and 3725 gives "62:05".
std::string Clock(double s) {
    const int whole = static_cast<int>(s);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

// A friend of ReplayBar, so it can fill the private handles without the class offering setters.
struct ReplayBarBuilder {
    static ReplayBar& Build(sf::Engine& engine, const std::string& titleText) {
        auto& root = engine.ActiveScene().CreateObject("ReplayBar");
        root.AddComponent<sf::Canvas>().sortingOrder = SortingOrder;
        root.AddComponent<sf::RectTransform>().Stretch();
        auto& bar = root.AddComponent<ReplayBar>();
        auto& rt = root.transform();
        // Low on the screen, above the banner: the match's own board, clock and kills
        // stay in sight at the top.
        auto& back = Box(rt, "Back", {0.5f, 0}, {0, 92}, {880, 56}, Back);
        auto& bt = back.transform();
        auto& title = Label(bt, "Title", {0, 0.5f}, {112, 0}, {200, 50}, 22, sf::TextAlign::MiddleLeft);
        title.text = titleText;
        bar.title = title;
        auto& play = Box(bt, "PlayPause", {0, 0.5f}, {270, 0}, {110, 44}, Button);
        bar.playButton = play;
        // Wider than its 110 button on purpose of the ended text: Show widens the button to 240
        // but leaves this label as it is.
        bar.playText = Label(play.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {200, 44}, 20);
        for (int i = 0; i < 3; ++i) {
            // A step of 62 with boxes 54 wide leaves gaps of 8; the three sit at 360, 422 and 484.
            auto& b = Box(bt, fmt::format("Speed{}", Speeds[i]), {0, 0.5f}, {360.0f + 62.0f * i, 0}, {54, 44}, Button);
            Label(b.transform(), "Label", {0.5f, 0.5f}, {0, 0}, {54, 44}, 22).text = fmt::format("{}×", Speeds[i]);
            bar.speedButtons[i] = b;
        }
        auto& track = Box(bt, "Track", {0, 0.5f}, {625, 0}, {200, 12}, sf::Color(1, 1, 1, 0.2f));
        auto& fill = Box(track.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {200, 12}, Chosen);
        fill.type = sf::Image::Type::Filled;
        fill.fillAmount = 0;
        bar.progress = fill;
        bar.clock = Label(bt, "Clock", {0, 0.5f}, {800, 0}, {130, 50}, 20);
        auto& keys = Label(rt, "Keys", {0.5f, 0}, {0, 134}, {880, 24}, 16);
        keys.text = "Space: pause · 1, 2, 4: speed · Esc: close";
        keys.outlineColor = Back;
        keys.gameObject().AddComponent<sf::Localize>().SetTerm("Replay keys");
        engine.scenes().DontDestroyOnLoad(root);
        return bar;
    }
};

ReplayBar& ReplayBar::Create(sf::Engine& engine, const std::string& titleText) {
    return ReplayBarBuilder::Build(engine, titleText);
}

void ReplayBar::Show(double seconds, double length, bool paused, int speed, bool ended) {
    auto* loc = engine().Get<sf::Localization>();
    // An empty text stands for both no localization service and a term without a translation;
    // either way the English fallback shows.
    auto term = [&](const char* key, const char* fallback) {
        std::string t = loc ? loc->GetTerm(key) : "";
        return t.empty() ? std::string(fallback) : t;
    };
    if (playText)
        playText->text = ended ? term("Replay ended", "Replay ended")
                               : paused ? term("Replay play", "Play") : term("Replay pause", "Pause");
    // Set on every call, so the width also returns to 110 when a later call is not ended. The wide
    // form takes up room that the speed boxes, hidden below, leave free.
    if (auto* b = playButton.Get())
        if (auto* rt = b->gameObject().GetComponent<sf::RectTransform>()) rt->sizeDelta.x = ended ? 240 : 110;
    for (int i = 0; i < 3; ++i)
        if (speedButtons[i]) {
            // A speed outside 1, 2 and 4 leaves all three boxes in the plain colour.
            speedButtons[i]->color = Speeds[i] == speed ? Chosen : Button;
            speedButtons[i]->gameObject().SetActive(!ended);
        }
    // A length of zero would divide by zero, so the track stays empty then. Time past the length
    // is held at full: 30 of 120 fills 0.25, 130 of 120 fills 1.
    if (progress) progress->fillAmount = length > 0 ? static_cast<float>(std::min(1.0, seconds / length)) : 0;
    if (clock) clock->text = paused && !ended ? term("Replay paused", "Paused") : Clock(seconds) + " / " + Clock(length);
}

// Tests the play button first, then the speeds in order, and the first match wins. A dropped
// handle or an inactive object never matches.
ReplayBar::Hit ReplayBar::HitAt(sf::Vec2 screen) const {
    auto inside = [&](const sf::Handle<sf::Image>& img) {
        const sf::Image* i = img.Get();
        if (!i || !i->gameObject().ActiveInHierarchy()) return false;
        const auto* rt = i->gameObject().GetComponent<sf::RectTransform>();
        return rt && rt->ContainsScreenPoint(screen);
    };
    if (inside(playButton)) return Hit::PlayPause;
    static constexpr Hit speedHits[3] = {Hit::Speed1, Hit::Speed2, Hit::Speed4};
    for (int i = 0; i < 3; ++i)
        if (inside(speedButtons[i])) return speedHits[i];
    return Hit::None;
}

}  // namespace skyfang
