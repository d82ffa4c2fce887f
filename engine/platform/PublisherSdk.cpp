/*
 * Answers the game's Java calls for ads with simulated ones. A call enters through a handler set
 * up in Register, goes to RequestAd or RequestBanner, and ends in Send, which passes a JSON report
 * back over the bridge. A shown ad lives in the optional `ad`: Update advances it, Draw paints it,
 * and Finish clears it and reports the outcome. The banner is a separate flag that, once set,
 * stays set. The Graphics may appear late or be replaced, so BeginFrame attaches again each frame.
 */
#include "engine/platform/PublisherSdk.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "engine/platform/Quit.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiFactory.hpp"

namespace sf {
namespace {

// A call with too few arguments reads as an empty position instead of indexing past the end.
std::string Arg(const JavaArgs& args, size_t i) { return i < args.size() ? args[i] : std::string(); }

const char* KindName(AdKind k) {
    switch (k) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Reward: return "rewarded video";
    }
    return "ad";
}

}  // namespace

std::optional<AdMode> ParseAdMode(const std::string& text) {
    if (text == "manual") return AdMode::Manual;
    if (text == "reward") return AdMode::Reward;
    if (text == "fail") return AdMode::Fail;
    return std::nullopt;
}

// Attach may find no Graphics yet, in which case BeginFrame picks it up later. The names in
// `modes` are indexed by the enum's value, so they must stay in the order of AdMode.
PublisherSdk::PublisherSdk(Engine& e, JavaBridge& b, SdkSettings s, AdMode m)
    : engine(e), bridge(b), settings(std::move(s)), mode(m), attachment(e, *this) {
    Register();
    attachment.Attach();
    static constexpr const char* modes[] = {"manual", "reward", "fail"};
    Log::Info("publisher sdk: simulated ads ({}) under {}", modes[static_cast<int>(mode)], settings.proxyClass);
    engine.services().Add<PublisherSdk>(this);
}

// The registered handlers capture `this`, so they have to be removed before the object goes. The
// bridge is touched only while the engine still lists the same one, since it may have been
// destroyed first. The bottom overlay is cleared here because the attachment's own destructor
// removes just the draw layer.
PublisherSdk::~PublisherSdk() {
    engine.services().Remove<PublisherSdk>(this);
    if (Graphics* g = attachment.Current()) g->SetBottomOverlay(nullptr);
    if (engine.Get<JavaBridge>() == &bridge) {
        bridge.UnregisterClass(settings.proxyClass);
        if (!settings.toolsClass.empty()) bridge.UnregisterClass(settings.toolsClass);
    }
}

void PublisherSdk::Register() {
    const std::string& proxy = settings.proxyClass;
    bridge.RegisterStatic(proxy, "showRewardAd", [this](const JavaArgs& a) {
        RequestAd(AdKind::Reward, Arg(a, 0), false);
        return std::string();
    });
    bridge.RegisterStatic(proxy, "showInterstitialAd", [this](const JavaArgs& a) {
        RequestAd(AdKind::Interstitial, Arg(a, 0), false);
        return std::string();
    });
    // Requested as an interstitial, so it reports callbackObj 1 and ends in "onAdSuccess", never
    // "onReward"; the flag changes its length and its wording.
    bridge.RegisterStatic(proxy, "fullRewardAd", [this](const JavaArgs& a) {
        RequestAd(AdKind::Interstitial, Arg(a, 0), true);
        return std::string();
    });
    bridge.RegisterStatic(proxy, "showBannerAd", [this](const JavaArgs& a) {
        RequestBanner(Arg(a, 0));
        return std::string();
    });
    bridge.RegisterStatic(proxy, "exitGame", [this](const JavaArgs&) {
        Log::Info("publisher sdk: exitGame");
        sf::Quit(engine);
        return std::string();
    });
    // An empty tools class means that class is not registered at all; the destructor makes the
    // same test.
    if (settings.toolsClass.empty()) return;
    bridge.RegisterStatic(settings.toolsClass, "getTdid", [this](const JavaArgs&) { return settings.analyticsAppId; });
    bridge.RegisterStatic(settings.toolsClass, "getTdChannel",
                          [this](const JavaArgs&) { return settings.analyticsChannel; });
}

// The ordered JSON type keeps the keys in the order they are set here. Invalid UTF-8 in a string
// is replaced, where the default handler would throw.
std::string PublisherSdk::Report(const std::string& function, const std::string& message, const std::string& position,
                                 AdKind kind) {
    nlohmann::ordered_json j;
    j["function"] = function;
    j["message"] = message;
    j["position"] = position;
    j["callbackObj"] = static_cast<int>(kind);
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void PublisherSdk::Send(const std::string& function, const std::string& message, const std::string& position,
                        AdKind kind) {
    Log::Info("publisher sdk: {} {} ({})", KindName(kind), function, message.empty() ? "-" : message);
    bridge.SendMessage(settings.callbackObject, settings.callbackMethod, Report(function, message, position, kind));
}

// The order of the checks decides the answer: Fail mode refuses first, then an ad already up
// refuses a second one, and Reward mode answers at once without an overlay. Only Manual mode gets
// as far as storing an ad, whose report waits for Finish.
void PublisherSdk::RequestAd(AdKind kind, const std::string& position, bool fullVideo) {
    if (mode == AdMode::Fail) return Send("onAdFailed", "no ad available", position, kind);
    if (ad) return Send("onAdFailed", "another ad is showing", position, kind);
    if (mode == AdMode::Reward) return Send(kind == AdKind::Reward ? "onReward" : "onAdSuccess", "", position, kind);
    // A full-screen video runs for rewardSeconds although its kind is Interstitial.
    const float length = kind == AdKind::Reward || fullVideo ? settings.rewardSeconds : settings.interstitialSeconds;
    ad = ShowingAd{kind, position, length, 0, fullVideo};
    BlockInput(true);
    Log::Info("publisher sdk: {} shown for {} s", fullVideo ? "full-screen video" : KindName(kind), length);
}

// Reward mode shows the strip just as Manual does. A request while the banner is already up
// returns without sending a report.
void PublisherSdk::RequestBanner(const std::string& position) {
    if (mode == AdMode::Fail) return Send("onAdFailed", "no ad available", position, AdKind::Banner);
    if (banner) return;
    banner = true;
    if (Graphics* g = attachment.Attach()) g->SetBottomOverlay(&BannerHeight);
    Send("onAdSuccess", "", position, AdKind::Banner);
}

// The canvas is created at the first ad and afterwards just switched on and off. If something
// destroyed it in between, the handle is empty and the next ad builds a new one.
void PublisherSdk::BlockInput(bool on) {
    if (on && !blocker) {
        Canvas& canvas = CreateCanvas(engine.scenes().PersistentScene(), "AdOverlayBlocker", BlockerSortingOrder);
        Image& cover = CreateImage(canvas.transform(), "Cover", {}, {100, 100}, Color::Clear());
        if (auto* rect = cover.gameObject().GetComponent<RectTransform>()) rect->Stretch();
        blocker = Handle<GameObject>(canvas.gameObject());
    }
    if (blocker) blocker->SetActive(on);
}

// Clamped at zero because the last frame can carry elapsed past the length.
float PublisherSdk::SecondsLeft() const { return ad ? std::max(0.0f, ad->length - ad->elapsed) : 0.0f; }

void PublisherSdk::Close() {
    if (ad) Finish(ad->elapsed >= ad->length);
}

// Needs an ad to be showing, as it dereferences `ad` unchecked. The ad is copied and cleared, and
// input released, before the report goes out, so a handler that asks for another ad at once is not
// refused with "another ad is showing".
void PublisherSdk::Finish(bool watchedToEnd) {
    ShowingAd done = *ad;
    ad.reset();
    BlockInput(false);
    if (done.kind == AdKind::Reward) {
        if (watchedToEnd) Send("onReward", "", done.position, done.kind);
        else Send("onAdFailed", "closed before the end", done.position, done.kind);
    } else {
        Send("onAdSuccess", watchedToEnd ? "" : "closed", done.position, done.kind);
    }
}

// Falls back to a nominal size while no Graphics is registered, so the close button still has a
// place to be hit.
Vec2 PublisherSdk::Screen() const {
    if (Graphics* g = attachment.Current()) return g->ScreenSize();
    return {1280, 720};
}

Rect PublisherSdk::CloseButton(Vec2 screen) {
    const float size = std::clamp(screen.y * 0.08f, 36.0f, 96.0f);
    return {screen.x - size * 1.4f, size * 0.4f, size, size};
}

// Time is added before the press is tested, so a press in the frame where the ad runs out still
// counts as watched to the end. Finish clears `ad`, hence the return straight after it.
void PublisherSdk::Update(Engine& e, float) {
    if (!ad) return;
    ad->elapsed += e.time().unscaledDeltaTime;
    if (Input* input = e.Get<Input>(); input && input->Pointer().pressed &&
                                       CloseButton(Screen()).Contains(input->Pointer().position))
        return Finish(ad->elapsed >= ad->length);
    if (ad->elapsed >= ad->length) Finish(true);
}

// The ad is painted second so that its backdrop covers the banner.
void PublisherSdk::Draw(DrawList& list, Vec2 screen) {
    if (banner) DrawBanner(list, screen);
    if (ad) DrawAd(list, screen);
}

void PublisherSdk::BeginFrame(Engine&) {
    // A Graphics made after the banner started learns of the strip too.
    if (Graphics* g = attachment.Attach(); g && banner) g->SetBottomOverlay(&BannerHeight);
}

// 8% of the height within limits: 720 gives 57.6, screens under 500 pixels high get 40 and those
// above 1125 get 90.
float PublisherSdk::BannerHeight(Vec2 screen) { return std::clamp(screen.y * 0.08f, 40.0f, 90.0f); }

// The overlay's words in the player's language; the English stands in where the table
// has no such term (tools and tests without one).
std::string PublisherSdk::Words(const char* term, const char* english, const std::string& arg) const {
    std::string text = english;
    if (auto* loc = engine.Get<Localization>()) loc->TryGetTerm(term, text);
    return FormatTerm(text, {arg});
}

void PublisherSdk::DrawBanner(DrawList& list, Vec2 screen) const {
    const float h = BannerHeight(screen);
    const Rect strip{0, screen.y - h, screen.x, h};
    list.Quad(strip, Color::Rgba8(250, 246, 232));
    list.Quad({0, strip.y, screen.x, 2}, Color::Rgba8(200, 190, 160));
    TextStyle small;
    small.size = h * 0.28f;
    small.color = Color::Rgba8(120, 110, 90);
    small.align = TextAlign::UpperLeft;
    list.Text({8, strip.y + 4, h * 2, h * 0.35f}, Words("Ad label", "Ad"), small);
    TextStyle text;
    text.size = h * 0.4f;
    text.color = Color::Rgba8(60, 60, 70);
    list.Text(strip, Words("Ad banner", "Simulated banner ad"), text);
}

// Call only while `ad` is set. All sizes derive from the card or the screen height, so the layout
// scales with the window.
void PublisherSdk::DrawAd(DrawList& list, Vec2 screen) const {
    list.Quad({0, 0, screen.x, screen.y}, Color(0.03f, 0.03f, 0.06f, 0.96f));
    // The "video": a card with a slowly drifting shape, so a frozen overlay shows.
    const float w = std::min(screen.x * 0.72f, screen.y * 1.1f), h = w * 0.56f;
    // The card is centred and limited by both dimensions: at 1280 by 720 the width is min(921.6,
    // 792) = 792 and the height 443.52.
    const Rect card{(screen.x - w) / 2, (screen.y - h) / 2, w, h};
    const bool reward = ad->kind == AdKind::Reward;
    list.Quad(card, reward ? Color::Rgba8(64, 38, 110) : Color::Rgba8(24, 70, 96));
    // A length of zero counts as complete, which avoids dividing by it.
    const float t = ad->length > 0 ? std::clamp(ad->elapsed / ad->length, 0.0f, 1.0f) : 1.0f;
    // The circle moves from 20% to 80% of the card's width as t goes from 0 to 1, and bobs by a
    // tenth of its height.
    list.Circle({card.x + card.w * (0.2f + 0.6f * t), card.y + card.h * (0.45f + 0.1f * std::sin(ad->elapsed * 3))},
                h * 0.16f, Color::Rgba8(255, 196, 64), 40);
    TextStyle title;
    title.size = h * 0.11f;
    title.bold = true;
    list.Text({card.x, card.y + h * 0.66f, w, h * 0.16f},
              reward ? Words("Ad rewarded video", "Rewarded video")
                     : (ad->fullVideo ? Words("Ad full-screen video", "Full-screen video")
                                      : Words("Ad advertisement", "Advertisement")),
              title);
    // Progress along the bottom of the card.
    list.Quad({card.x, card.y + h - 8, w, 8}, Color(1, 1, 1, 0.2f));
    list.Quad({card.x, card.y + h - 8, w * t, 8}, Color::Rgba8(255, 196, 64));

    // Rounded up, so 4.2 seconds left reads as 5 and the text stays at 1 until the time is used
    // up.
    const int left = static_cast<int>(std::ceil(SecondsLeft()));
    TextStyle count;
    count.size = std::clamp(screen.y * 0.04f, 16.0f, 48.0f);
    count.align = TextAlign::MiddleLeft;
    // The same function gives Update its hit area, so the drawn cross and the pressable area move
    // together.
    const Rect close = CloseButton(screen);
    const std::string label = reward ? Words("Ad reward in", "Reward in {0} s", std::to_string(left))
                                     : Words("Ad ends in", "Ad ends in {0} s", std::to_string(left));
    list.Text({close.h * 0.4f, close.y, screen.x * 0.5f, close.h}, label, count);

    const Vec2 c{close.x + close.w / 2, close.y + close.h / 2};
    list.Circle(c, close.w / 2, Color(1, 1, 1, 0.85f), 32);
    const float arm = close.w * 0.22f;
    list.Line({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, close.w * 0.09f, Color::Rgba8(30, 30, 40));
    list.Line({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, close.w * 0.09f, Color::Rgba8(30, 30, 40));
}

}  // namespace sf
