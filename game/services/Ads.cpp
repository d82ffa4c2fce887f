/*
 * Registers the component as the engine's ad service, reports the start, and shows or hides the
 * no-connection notice by checking the network every frame. Update and CloseNotice share
 * noticeClosed: closing sets it, and a frame with a network clears it, so the next loss shows the
 * notice again. Interstitial requests go on to the SDK bridge, if there is one.
 */
#include "game/services/Ads.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Device.hpp"
#include "engine/ui/Button.hpp"
#include "game/save/DataSaver.hpp"
#include "game/services/AnalyticsEvents.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {

Ads* Ads::Of(sf::Engine& engine) {
    Ads* a = engine.Get<Ads>();
    // A component already destroyed counts as none, so callers need only test for null.
    return a && !a->Destroyed() ? a : nullptr;
}

void Ads::OnCreate() { engine().services().Add<Ads>(this); }
void Ads::OnDestroy() { engine().services().Remove<Ads>(this); }

void Ads::OnStart() {
    if (auto* b = noConnectionClose.Get()) closeClick = b->onClick.Subscribe([this] { CloseNotice(); });
    StartRoutine(StartUp());
}

sf::Routine Ads::StartUp() {
    // Done only for a root object; under a parent, the service lives as long as that parent.
    if (!transform().Parent()) engine().scenes().DontDestroyOnLoad(gameObject());
    auto* saver = DataSaver::Instance(engine());
    // Without a save, the start is reported as a first one.
    AnalyticsEvents::Technical(engine(), saver ? saver->Saver.FirstStart : 1);
    if (saver) taskData = &saver->Saver.TaskData;
    co_await sf::Wait(0.3f);
}

bool Ads::Connected() const {
    auto* device = engine().Get<sf::Device>();
    // No device service counts as connected, which keeps the notice hidden.
    return !device || device->HasNetwork();
}

void Ads::Update() {
    auto* panel = noConnectionPanel.Get();
    if (!panel) return;
    const bool online = Connected();
    if (online) noticeClosed = false;
    const bool show = !online && !noticeClosed;
    if (show == panel->ActiveSelf()) return;
    if (show) sf::Log::Info("no connection: notice shown");
    panel->SetActive(show);
}

void Ads::CloseNotice() {
    if (!noticeClosed) sf::Log::Info("no connection: notice closed");
    noticeClosed = true;
    if (auto* panel = noConnectionPanel.Get()) panel->SetActive(false);
}

bool Ads::NoticeShown() const {
    auto* panel = noConnectionPanel.Get();
    return panel && panel->ActiveInHierarchy();
}

void Ads::PlacementEventWatch(const std::string& placementName) {
    AnalyticsEvents::VideoAdsWatch(engine(), placementName, Connected());
}

void Ads::ShowInterstitial() {
    if (auto* sdk = KVSDKManager::Instance()) sdk->ShowInterstitial(Constants::DefaultPosition);
}

void Ads::ShowRewardedAd() {
    rewardedFlag = false;
    rewardedShown = false;
}

}  // namespace skyfang
