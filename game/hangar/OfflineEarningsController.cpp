/*
 * Turns the time since the saved stamp into coins and offers them on a panel. OnStart looks up the
 * save, the settings and the buttons, then starts a routine that calls Offer after a short wait;
 * Offer computes the amount, queues the panel and only then stamps the current time. JustClaim,
 * Diamond and ReceivedReward end in Pay and Close, ClaimLater in Close alone. They share
 * totalEarningsInt, the amount on the panel, and the saved Offered, its copy that outlives a quit.
 * NewDate does nothing until Offer has run, so an early pause or quit leaves the old stamp as it
 * was.
 */
#include "game/windows/CoinsText.hpp"
#include "game/hangar/OfflineEarningsController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/LocalClock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/foundation/DailyQuota.hpp"
#include "game/foundation/GameTools.hpp"
#include "game/foundation/InfoNote.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/OfflineEarningsSettings.hpp"
#include "game/hangar/Merge.hpp"
#include "game/hangar/MergeController.hpp"
#include "game/services/Ads.hpp"
#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {
namespace {

// Takes the time from the engine's LocalClock when there is one and from the system otherwise, so
// Offer and NewDate measure against the same source.
sf::LocalDateTime Now(sf::Engine& engine) {
    if (auto* clock = engine.Get<sf::LocalClock>()) return clock->Now();
    return sf::LocalClock::SystemNow();
}

}  // namespace

// Subtracts epoch seconds: a stamp at 1000 and now at 4600 give 3600, and a stamp ahead of now
// gives a negative span. An unreadable stamp gives nullopt rather than 0, which lets Offer tell it
// from a stamp written just now.
std::optional<double> OfflineEarningsController::SecondsSince(const std::string& stamp, int64_t nowEpochSeconds) {
    auto then = sf::LocalDateTime::Parse(stamp);
    if (!then) return std::nullopt;
    return static_cast<double>(nowEpochSeconds - then->epochSeconds);
}

void OfflineEarningsController::OnStart() {
    auto* saver = DataSaver::Instance(engine());
    if (!saver) {
        sf::Log::Error("offline earnings: no save store; nothing is paid or stamped");
        return;
    }
    offlineEarnings = &saver->Saver.OfflineEarnings;
    settings = &engine().resources().Load<OfflineEarningsSettings>(OfflineEarningsSettings::Resource);
    ads = Ads::Of(engine());
    if (auto* b = justClaimBttn.Get()) b->onClick.Subscribe(*this, [this] { JustClaim(); });
    if (auto* b = claimLaterBttn.Get()) b->onClick.Subscribe(*this, [this] { ClaimLater(); });
    if (auto* b = diamondsBttn.Get()) b->onClick.Subscribe(*this, [this] { Diamond(); });
    if (auto* b = rewardBttn.Get())
        b->onClick.Subscribe(*this, [this] {
            if (auto* a = ads.Get()) a->SetPlacement("offline_earnings");
            ShowAds();
        });
    StartRoutine(StartUp());
}

sf::Routine OfflineEarningsController::StartUp() {
    // The dragons of the field finish their own set-up meanwhile.
    co_await sf::Wait(0.01f);
    Offer();
}

void OfflineEarningsController::Offer() {
    const std::string& stamp = offlineEarnings->LastDateTime;
    const auto since = SecondsSince(stamp, Now(engine()).epochSeconds);
    totalSeconds = since.value_or(0);
    // Ten days away count as 10, forty as maxDaysAway (30 by default). totalSeconds keeps the full
    // span for the log.
    const double days = std::min(totalSeconds / secondsInDay, maxDaysAway);
    if (totalSeconds / secondsInDay > maxDaysAway)
        sf::Log::Info("offline earnings: {:.0f} days away count as {:.0f}", totalSeconds / secondsInDay, maxDaysAway);
    totalEarningsInt = since ? TotalEarningsResult(days) : 0;
    // What an earlier run offered and never heard back on comes first.
    if (offlineEarnings->Offered > 0) {
        sf::Log::Info("offline earnings: {} offered before the last quit are still to be had", offlineEarnings->Offered);
        // Summed as long long, since two int amounts may pass the int range before the cap
        // applies. 300 earned now and 200 still offered show as 500.
        totalEarningsInt = static_cast<int>(
            std::min<long long>(static_cast<long long>(totalEarningsInt) + offlineEarnings->Offered, MaxEarnings));
    }
    // The old offer is part of totalEarningsInt by now; left here it would be added again at the
    // next start. It is set anew below once the panel is queued.
    offlineEarnings->Offered = 0;
    if (!stamp.empty() && !since)
        sf::Log::Warn("offline earnings: the saved time '{}' cannot be read; nothing is paid for the time away and "
                      "the time is stamped anew",
                      stamp);
    if (since && *since < 0)
        sf::Log::Info("offline earnings: the clock reads {:.0f} s before the last stamp; nothing is paid", -*since);
    Ads* a = ads.Get();
    // Read before SetIsFirstStart(false) below, which ends the offers for later visits of this
    // run. Without an Ads object the start counts as the first.
    const bool firstStart = !a || a->IsFirstStart();
    if (totalEarningsInt != 0 && static_cast<float>(totalEarningsInt) >= minEarningsToShow && firstStart) {
        sf::Log::Info("offline earnings: {:.0f} s away pay {}", totalSeconds, totalEarningsInt);
        SetText();
        if (auto* w = offlineEarningsPanel.Get()) {
            w->Queue();
            offlineEarnings->Offered = totalEarningsInt;
        }
    }
    if (a) a->SetIsFirstStart(false);
    // The span is paid (or offered) now: the next one starts here.
    stamped = true;
    if (!since) offlineEarnings->LastDateTime.clear();
    // Comes after stamped is set, since NewDate returns early without it, and after the span is
    // computed, which a new stamp would cut to nothing.
    NewDate();
}

// Adds up the daily earnings of each dragon times the days and rounds once at the end, not per
// dragon: rows of 1000 and 501 over half a day make 750.5 and pay 751. Missing settings, or a span
// that is zero, negative or not a number, pay 0.
int OfflineEarningsController::TotalEarningsResult(double periodDays) const {
    if (!settings || !(periodDays > 0)) return 0;
    double sum = 0;
    auto add = [&](const Merge& m) { sum += static_cast<double>(settings->EarningsFor(m.Index)) * periodDays; };
    if (auto* mc = mergeController.Get())
        for (auto* m : mc->Dragons()) add(*m);
    // Clamped before the conversion: a clock set far ahead must not overflow.
    const double rounded = std::ceil(std::min(sum, static_cast<double>(MaxEarnings)));
    return rounded > 0 ? static_cast<int>(rounded) : 0;
}

void OfflineEarningsController::SetText() {
    if (auto* t = offlineEarningsText.Get()) CoinsText::Show(*t, static_cast<float>(totalEarningsInt), "+ ");
}

// Takes the amount by value, so clearing totalEarningsInt does not touch it. The shown amount and
// the saved Offered both go to 0: a second claim finds nothing left, and the next start does not
// offer the same coins again.
void OfflineEarningsController::Pay(int coins) {
    if (auto* wallet = Wallet::Of(engine())) wallet->Coins().Earn(WalletSource::OfflineEarnings, coins);
    sf::Log::Info("offline earnings: {} coins claimed", coins);
    totalEarningsInt = 0;
    if (offlineEarnings) offlineEarnings->Offered = 0;
}

void OfflineEarningsController::Close() {
    if (auto* w = offlineEarningsPanel.Get()) w->Close();
}

void OfflineEarningsController::JustClaim() {
    Pay(totalEarningsInt);
    Close();
}

// Drops the amount for good: Offered is cleared too, so the next start does not bring it back.
void OfflineEarningsController::ClaimLater() {
    totalEarningsInt = 0;
    if (offlineEarnings) offlineEarnings->Offered = 0;
    Close();
}

void OfflineEarningsController::Diamond() {
    auto* wallet = Wallet::Of(engine());
    // The diamonds are taken before the coins are paid. A refused spend leaves the panel open and
    // the amount untouched, so another choice is still possible.
    if (!wallet || !wallet->Diamonds().Spend(WalletSource::OfflineTriple, diamondPrice)) {
        NotEnoughDiamonds.Raise(InfoKind::NotEnoughDiamond);
        InfoNote::Show(note, InfoKind::NotEnoughDiamond);
        return;
    }
    Pay(3 * totalEarningsInt);
    Close();
}

void OfflineEarningsController::ShowAds() {
    auto* sdk = KVSDKManager::Instance();
    if (!sdk) return;
    isReward = true;
    // The callback may come after the hangar is gone; the handle then yields null and nothing is
    // paid.
    sf::Handle<OfflineEarningsController> self = *this;
    sdk->ShowReward(Constants::DefaultPosition, [self] {
        if (auto* c = self.Get()) c->ReceivedReward(false);
    });
}

void OfflineEarningsController::ReceivedReward(bool) {
    // ShowAds arms isReward for one payout; a repeated callback stops here.
    if (!isReward) return;
    isReward = false;
    Pay(3 * totalEarningsInt);
    Close();
    GameTools::RewardToast(engine());
}

void OfflineEarningsController::NewDate() {
    if (!offlineEarnings || !stamped) return;
    const sf::LocalDateTime now = Now(engine());
    auto stored = sf::LocalDateTime::Parse(offlineEarnings->LastDateTime);
    // A stamp a little ahead (the clock set back) stays, so the hours are not paid
    // twice; one far ahead was written under a wrong clock and would freeze the
    // earnings until real time caught up: it starts again from now.
    if (stored && stored->epochSeconds >= now.epochSeconds) {
        // With the clock set back from 22:00 to 21:00 the stamp stays at 22:00, and at 22:30 only
        // the last half hour counts.
        if (stored->epochSeconds - now.epochSeconds <= WrongClockSeconds) return;
        sf::Log::Warn("offline earnings: the saved time {} lies more than {} days after now ({}), written under a "
                      "wrong clock; stamped anew",
                      offlineEarnings->LastDateTime, WrongClockSeconds / 86400, now.Iso8601());
    }
    offlineEarnings->LastDateTime = now.Iso8601();
}

// The save store writes after every pause and quit hook, so the stamp reaches the file.
void OfflineEarningsController::OnAppPause(bool) { NewDate(); }

void OfflineEarningsController::OnQuit() { NewDate(); }

void OfflineEarningsController::OnDestroy() { NewDate(); }

}  // namespace skyfang
