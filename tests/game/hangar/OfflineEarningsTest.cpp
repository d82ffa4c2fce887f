// Offline earnings against the real hangar, with the calendar clock set by the test and
// the same data folder for several runs of the game.
#include <gtest/gtest.h>

#include "engine/platform/LocalClock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/HangarIncome.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/hangar/OfflineEarningsController.hpp"
#include "support/Balances.hpp"
#include "support/TempDir.hpp"
#include "HangarFixture.hpp"

namespace skyfang {
namespace {

using sftest::HangarGame;

// Runs the hangar several times on one data folder, with the clock set to a chosen moment, and
// checks what the time away pays. Start() builds the game and sets the clock; the caller may then
// change the save or add dragons before Open(), which works out the offer from the stamp in the
// save. An earlier run sits in an inner block, so it has quit before the next one reads the
// folder. Expected sums come from the level-1 dragon's 2000 coins a day.
struct Runs {
    sftest::TempDir dir;
    // One run of the game on the shared folder, its clock at `now` (UTC) before the hangar opens.
    std::unique_ptr<HangarGame> Start(const char* now, sftest::GameSetup setup = {}) {
        // The shared folder replaces any dataDir in the setup passed in, so callers can choose the
        // ads mode but not split the runs.
        setup.dataDir = dir.Path();
        auto h = std::make_unique<HangarGame>(std::move(setup));
        EXPECT_TRUE(h->game.engine().Get<sf::LocalClock>()->Set(now)) << now;
        return h;
    }
};

// Looks the controller up on every call, so it still finds the right one after a test has loaded
// the scene again.
OfflineEarningsController& Offline(HangarGame& h) {
    return *h.game.engine().FindObjectOfType<OfflineEarningsController>();
}
bool PanelOpen(HangarGame& h) { return Offline(h).offlineEarningsPanel.Get()->IsOpen(); }

TEST(OfflineEarnings, TwelveHoursAwayWithOneDragonPayHalfADayOnceAndOnlyAtTheFirstVisit) {
    Runs runs;
    {
        auto h = runs.Start("2026-03-01T10:00:00Z");
        h->PutDragon(0, 0);
        h->Open();
        EXPECT_FALSE(PanelOpen(*h)) << "a first run has no stamp";
    }
    auto h = runs.Start("2026-03-01T22:00:00Z");
    h->Open();
    ASSERT_TRUE(PanelOpen(*h));
    EXPECT_EQ(Offline(*h).totalEarningsInt, 1000);  // row 0 pays 2000 a day
    EXPECT_EQ(Offline(*h).offlineEarningsText.Get()->text, "+ 1K");
    // No frame runs between this reading and the claim, so live income cannot slip in and the
    // difference is exactly the 1000 offered.
    const float before = h->Save().CoinsData.TotalCoins();
    Offline(*h).justClaimBttn.Get()->Press();
    EXPECT_FLOAT_EQ(h->Save().CoinsData.TotalCoins() - before, 1000);
    EXPECT_FALSE(PanelOpen(*h));
    EXPECT_FALSE(ModalWindow::AnyOpen(h->game.engine()));
    // Back from the arena in the same run: computed, never shown.
    h->game.engine().Get<sf::LocalClock>()->Advance(6 * 3600);
    h->game.LoadScene("Merge");
    // Long enough for the loading cover to go, so a window waiting behind it would have opened by
    // now.
    h->game.StepSeconds(2.3);
    EXPECT_FALSE(PanelOpen(*h));
}

TEST(OfflineEarnings, AClockSetBackPaysNothingAndForwardAgainOnlyTheNewTime) {
    Runs runs;
    {
        auto h = runs.Start("2026-03-01T10:00:00Z");
        h->PutDragon(0, 0);
        h->Open();
    }
    {
        // Two hours before the stamp: the pay is zero, not negative, and the 10:00 stamp stays.
        // Moving it to 08:00 would pay the hours from 08:00 to 10:00 again in the next run.
        auto h = runs.Start("2026-03-01T08:00:00Z");
        h->Open();
        EXPECT_FALSE(PanelOpen(*h));
        EXPECT_EQ(Offline(*h).totalEarningsInt, 0);
    }
    auto h = runs.Start("2026-03-01T16:00:00Z");
    h->Open();
    ASSERT_TRUE(PanelOpen(*h));
    // Six hours from the first run's stamp, not eight from the clock set back.
    EXPECT_EQ(Offline(*h).totalEarningsInt, 500);
    // The first 16 characters reach to the minute, so seconds and the zone suffix do not matter.
    EXPECT_EQ(h->Save().OfflineEarnings.LastDateTime.substr(0, 16), "2026-03-01T16:00");
}

TEST(OfflineEarnings, ACenturyAheadPaysTheClampsAndTripleStillFits) {
    Runs runs;
    {
        auto h = runs.Start("2026-03-01T10:00:00Z");
        h->PutDragon(0, 0);
        for (size_t i = 1; i < 6; ++i) h->PutDragon(i, 23);
        h->Open();
    }
    auto h = runs.Start("2126-03-01T10:00:00Z");
    sftest::SetDiamonds(h->Save(), 1000);
    h->Open();
    ASSERT_TRUE(PanelOpen(*h));
    // Thirty days of five top dragons pass the coin clamp; one level-1 dragon alone earns thirty days.
    EXPECT_EQ(Offline(*h).totalEarningsInt, EarningsForPeriod::MaxEarnings);
    // The coin clamp also holds when the day count is passed in directly, not just when it comes
    // from the clock.
    EXPECT_EQ(Offline(*h).TotalEarningsResult(1e9), EarningsForPeriod::MaxEarnings);
    const float before = h->Save().CoinsData.TotalCoins();
    Offline(*h).diamondsBttn.Get()->Press();
    EXPECT_FLOAT_EQ(h->Save().CoinsData.TotalCoins() - before, 3.0f * static_cast<float>(EarningsForPeriod::MaxEarnings));
    for (auto* d : h->Dragons())
        if (d->Index == 23) h->game.engine().Destroy(d->gameObject());
    // The result is worked out from the dragons now on the field, so the top ones must be gone
    // first. One level-1 dragon over the day limit then gives 30 x 2000 = 60000.
    h->game.Step();
    EXPECT_EQ(Offline(*h).TotalEarningsResult(Offline(*h).maxDaysAway), 60000);
    EXPECT_FLOAT_EQ(h->Save().DiamondData.TotalDiamond(), 1000.0f - static_cast<float>(Offline(*h).diamondPrice));
}

TEST(OfflineEarnings, AStampWrittenUnderAClockFarAheadStartsAgainFromNow) {
    Runs runs;
    {
        auto h = runs.Start("2126-03-01T10:00:00Z");  // one start under a wrong clock
        h->PutDragon(0, 0);
        h->Open();
    }
    {
        // A stamp a century ahead is replaced by the present time, unlike the two-hour step back
        // above, which keeps it. If it were kept, the player would earn nothing until the clock
        // caught up.
        auto h = runs.Start("2026-03-01T10:00:00Z");
        h->Open();
        EXPECT_FALSE(PanelOpen(*h)) << "a clock set back pays nothing";
        EXPECT_EQ(h->Save().OfflineEarnings.LastDateTime.substr(0, 16), "2026-03-01T10:00");
    }
    auto h = runs.Start("2026-03-01T22:00:00Z");
    h->Open();
    ASSERT_TRUE(PanelOpen(*h)) << "the earnings run again from the corrected stamp";
    EXPECT_EQ(Offline(*h).totalEarningsInt, 1000);
}

TEST(OfflineEarnings, AQuitWithTheCardOpenKeepsItsAmountForTheNextStart) {
    Runs runs;
    {
        auto h = runs.Start("2026-03-01T10:00:00Z");
        h->PutDragon(0, 0);
        h->Open();
    }
    {
        auto h = runs.Start("2026-03-01T22:00:00Z");
        h->Open();
        ASSERT_TRUE(PanelOpen(*h));
        EXPECT_EQ(Offline(*h).totalEarningsInt, 1000);
    }  // quit with the card open
    auto h = runs.Start("2026-03-01T22:10:00Z");
    h->Open();
    ASSERT_TRUE(PanelOpen(*h));
    const int offered = Offline(*h).totalEarningsInt;
    // The unclaimed 1000 is carried over and ten minutes add 2000 x 10 / 1440, about 14. Had the
    // quit lost the offer, only those 14 or so would be left.
    EXPECT_GE(offered, 1000);
    EXPECT_LT(offered, 1020);  // ten more minutes on top
    const float before = h->Save().CoinsData.TotalCoins();
    Offline(*h).justClaimBttn.Get()->Press();
    EXPECT_FLOAT_EQ(h->Save().CoinsData.TotalCoins() - before, static_cast<float>(offered));
    EXPECT_EQ(h->Save().OfflineEarnings.Offered, 0) << "claimed once, never again";
}

TEST(OfflineEarnings, TheVideoAndTheDiamondsPayThreeTimesAndShortDiamondsKeepThePanel) {
    Runs runs;
    {
        auto h = runs.Start("2026-03-01T10:00:00Z");
        h->PutDragon(0, 0);
        h->Open();
    }
    {
        auto h = runs.Start("2026-03-02T10:00:00Z", {.ads = "reward"});
        sftest::SetDiamonds(h->Save(), 5);
        h->Open();
        ASSERT_TRUE(PanelOpen(*h));
        int notes = 0;
        auto t = Offline(*h).NotEnoughDiamonds.Subscribe([&](InfoKind k) { notes += k == InfoKind::NotEnoughDiamond; });
        const float before = h->Save().CoinsData.TotalCoins();
        // Five diamonds are too few, so the press raises the note and leaves both the panel and
        // the diamonds alone. The same offer can then still be taken with the video.
        Offline(*h).diamondsBttn.Get()->Press();
        EXPECT_EQ(notes, 1);
        EXPECT_TRUE(PanelOpen(*h));
        EXPECT_FLOAT_EQ(h->Save().DiamondData.TotalDiamond(), 5);
        const int offered = Offline(*h).totalEarningsInt;
        EXPECT_EQ(offered, 2000);
        Offline(*h).rewardBttn.Get()->Press();
        h->game.Step(3);
        EXPECT_FALSE(PanelOpen(*h));
        // A full day offers 2000, so the video pays 6000. Frames run before the check and the
        // dragon earns during them, hence the tolerance.
        EXPECT_NEAR(h->Save().CoinsData.TotalCoins() - before, 3.0f * offered, 40) << "and a few live payouts";
    }
}

TEST(OfflineEarnings, AVideoPaysOnlyWhenItIsWatchedToTheEnd) {
    struct Case {
        const char* ads;
        bool paid;
    } cases[] = {{"manual", true}, {"fail", false}};
    for (const auto& c : cases) {
        // A new folder for each case, so the claim in the first cannot affect the second.
        Runs runs;
        auto h = runs.Start("2026-03-01T22:00:00Z", {.ads = c.ads});
        h->PutDragon(0, 0);
        // Writing the stamp straight into the save stands in for an earlier run. Twelve hours give
        // an offer of 1000, or 3000 when the video is watched through.
        h->Save().OfflineEarnings.LastDateTime = "2026-03-01T10:00:00+00:00";
        h->Open();
        ASSERT_TRUE(PanelOpen(*h)) << c.ads;
        const float before = h->Save().CoinsData.TotalCoins();
        Offline(*h).rewardBttn.Get()->Press();
        h->game.StepSeconds(6);  // the simulated video lasts 5 s
        EXPECT_EQ(PanelOpen(*h), !c.paid) << c.ads;
        EXPECT_NEAR(h->Save().CoinsData.TotalCoins() - before, c.paid ? 3000 : 0, 20) << c.ads << ", with live payouts";
    }
}

TEST(OfflineEarnings, ADamagedStampPaysNothingAndTheStampAtPauseReachesTheFile) {
    Runs runs;
    {
        auto h = runs.Start("2026-03-01T10:00:00Z");
        h->PutDragon(0, 0);
        // A stamp in a form the game does not accept counts as no stamp: nothing is paid, and the
        // present time is written over it so that later absences pay again.
        h->Save().OfflineEarnings.LastDateTime = "3/1/2026 10:00:00 AM";
        h->Open();
        EXPECT_FALSE(PanelOpen(*h));
        EXPECT_EQ(h->Save().OfflineEarnings.LastDateTime.substr(0, 16), "2026-03-01T10:00");
        h->game.engine().Get<sf::LocalClock>()->Advance(3600);
        h->game.engine().SetAppPaused(true);
        Data onDisk;
        auto* saver = DataSaver::Instance(h->game.engine());
        // Reads the file into a separate Data, because the save in memory would show the new stamp
        // even if the pause had written nothing.
        saver->DeSerialize(onDisk, saver->path);
        EXPECT_EQ(onDisk.OfflineEarnings.LastDateTime.substr(0, 16), "2026-03-01T11:00");
        h->game.engine().SetAppPaused(false);
    }
    auto h = runs.Start("2026-03-01T17:00:00Z");
    h->Open();
    // From 11:00 to 17:00 is a quarter of a day, so 500. Counting from the 10:00 opening would
    // give seven hours, about 583.
    EXPECT_EQ(Offline(*h).totalEarningsInt, 500) << "six hours from the quit's stamp";
}

}  // namespace
}  // namespace skyfang
