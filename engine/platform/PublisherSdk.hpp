#pragma once
// The publisher SDK stand-in: registered on the Java bridge under the proxy class of
// SdkSettings with the static methods "showRewardAd", "showInterstitialAd",
// "showBannerAd", "fullRewardAd" (each taking the position) and "exitGame", and the
// utility class with "getTdid" and "getTdChannel" (taking the activity). It answers
// as the real SDK does, by SendMessage to settings.callbackObject /
// settings.callbackMethod with a JSON report:
//   {"function":"onReward","message":"","position":"1","callbackObj":2}
// "function" is "onReward", "onAdFailed" or "onAdSuccess"; "callbackObj" is 0 banner,
// 1 interstitial (and full-screen video), 2 rewarded video.
//
// AdMode::Manual shows a simulated ad overlay: a rewarded video counts down
// settings.rewardSeconds and reports "onReward" at its end, or "onAdFailed" when the
// player presses its close button first; an interstitial (and the full-screen video)
// counts down settings.interstitialSeconds and reports "onAdSuccess" when it ends or
// is closed. A request while an ad is up fails. Countdowns run on real time, so they
// also run while the game is paused. Unattended, the overlay is left to run out.
// AdMode::Reward completes every ad at once; AdMode::Fail fails every ad (no banner).
// While an overlay is up an invisible full-screen UI element on a persistent canvas
// (sorting order BlockerSortingOrder) takes every press, so the game's UI underneath
// never sees them; the close button is hit-tested from Input.
// The banner is a strip at the bottom of the screen until the app ends.
// "exitGame" quits the app at the end of the frame.
#include <optional>
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/platform/OverlayAttachment.hpp"
#include "engine/platform/SdkSettings.hpp"
#include "engine/render/DrawLayer.hpp"
#include "engine/render/DrawList.hpp"

namespace sf {

class Engine;
class GameObject;
class JavaBridge;

enum class AdMode { Manual, Reward, Fail };
enum class AdKind { Banner = 0, Interstitial = 1, Reward = 2 };

// "manual", "reward" or "fail"; nullopt for anything else.
std::optional<AdMode> ParseAdMode(const std::string& text);

class PublisherSdk : public Subsystem, public DrawLayer {
public:
    static constexpr int BlockerSortingOrder = 30000;

    PublisherSdk(Engine& engine, JavaBridge& bridge, SdkSettings settings, AdMode mode = AdMode::Manual);
    ~PublisherSdk() override;
    PublisherSdk(const PublisherSdk&) = delete;
    PublisherSdk& operator=(const PublisherSdk&) = delete;

    const SdkSettings& Settings() const { return settings; }
    AdMode Mode() const { return mode; }

    bool AdShowing() const { return ad.has_value(); }
    AdKind ShowingKind() const { return ad ? ad->kind : AdKind::Banner; }
    float SecondsLeft() const;
    bool BannerShowing() const { return banner; }
    // The close button of the overlay in screen pixels (for a screen of that size).
    static Rect CloseButton(Vec2 screenSize);
    // The banner strip's height in pixels (for a screen of that size); while the banner
    // shows, Graphics knows it as its bottom overlay, so canvases lay out above it.
    static float BannerHeight(Vec2 screenSize);
    // The player closes the ad (as pressing its close button does).
    void Close();

    static std::string Report(const std::string& function, const std::string& message, const std::string& position,
                              AdKind kind);

    void Update(Engine&, float) override;
    void BeginFrame(Engine&) override;
    int DrawOrder() const override { return 1100; }
    void Draw(DrawList& list, Vec2 screenSize) override;

private:
    struct ShowingAd {
        AdKind kind;
        std::string position;
        float length;
        float elapsed = 0;
        bool fullVideo = false;
    };
    void Register();
    void RequestAd(AdKind kind, const std::string& position, bool fullVideo);
    void RequestBanner(const std::string& position);
    void Finish(bool watchedToEnd);
    void BlockInput(bool on);
    void Send(const std::string& function, const std::string& message, const std::string& position, AdKind kind);
    Vec2 Screen() const;
    void DrawAd(DrawList& list, Vec2 screen) const;
    std::string Words(const char* term, const char* english, const std::string& arg = {}) const;
    void DrawBanner(DrawList& list, Vec2 screen) const;

    Engine& engine;
    JavaBridge& bridge;
    SdkSettings settings;
    AdMode mode;
    OverlayAttachment attachment;
    std::optional<ShowingAd> ad;
    bool banner = false;
    Handle<GameObject> blocker;
};

}  // namespace sf
