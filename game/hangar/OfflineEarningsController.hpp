#pragma once
// Pays for the time away from the hangar. Every stamp (hangar start after the payout,
// app pause and resume, quit, hangar closing) writes the local time with its UTC
// offset into OfflineEarnings.LastDateTime ("2026-03-01T22:00:00+03:00"); the stamp
// never moves backwards, so a clock set back and forth pays no hour twice. At the
// first hangar start of a run the span since the stamp, times each field dragon's
// row of OfflineEarnings (per day), rounded up, is offered on the panel
// when it reaches minEarningsToShow: claim it, three times it for a video or for
// diamondPrice diamonds, or later (dropped). Later visits of the run compute but never
// show. A stamp that cannot be read pays nothing and is replaced. The span counts at
// most maxDaysAway days (a clock set far ahead pays a month, not a century) and the
// amount at most MaxEarnings, so that three times it is still an int.
//
// Scene fields are set by the scene builder; a missing one is skipped.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/DailyQuota.hpp"
#include "game/foundation/HangarIncome.hpp"
#include "game/foundation/InfoKind.hpp"
#include "game/foundation/InfoNote.hpp"

namespace sf {
class Button;
class Text;
}

namespace skyfang {

class Ads;
class MergeController;
class ModalWindow;
struct OfflineEarnings;
struct OfflineEarningsSettings;

class OfflineEarningsController : public EarningsForPeriod {
public:
    sf::Handle<InfoNote> note;  // the scene's info note, wired by the builder
    sf::Handle<ModalWindow> offlineEarningsPanel;
    sf::Handle<sf::Text> offlineEarningsText;
    sf::Handle<sf::Button> justClaimBttn;
    sf::Handle<sf::Button> claimLaterBttn;
    sf::Handle<sf::Button> rewardBttn;
    sf::Handle<sf::Button> diamondsBttn;
    sf::Handle<MergeController> mergeController;  // whose dragons earn; every Merge in the scene without one
    int diamondPrice = 20;
    float minEarningsToShow = 50;
    double maxDaysAway = 30;
    static constexpr int secondsInDay = 86400;
    // A stamp further ahead of now than this was written under a wrong clock.
    static constexpr int64_t WrongClockSeconds = int64_t{DailyQuota::WrongClockDays} * secondsInDay;

    sf::Event<InfoKind> NotEnoughDiamonds;

    double totalSeconds = 0;
    int totalEarningsInt = 0;
    bool isReward = false;

    int TotalEarningsResult(double periodDays) const override;
    void JustClaim();
    void ClaimLater();
    void Diamond();
    void ShowAds();
    void ReceivedReward(bool clicked);
    void SetText();
    // Stamps now into LastDateTime, unless the stamp already holds a later time.
    void NewDate();

    // The span from a stamp to now in seconds; null when the stamp cannot be read.
    static std::optional<double> SecondsSince(const std::string& stamp, int64_t nowEpochSeconds);

    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    sf::Routine StartUp();
    void Offer();
    void Pay(int coins);
    void Close();

    OfflineEarnings* offlineEarnings = nullptr;
    const OfflineEarningsSettings* settings = nullptr;
    sf::Handle<Ads> ads;
    bool stamped = false;  // the start-up computed (stamps before it would swallow the span)
};

}  // namespace skyfang
