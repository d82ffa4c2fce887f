// The rate-us prompt in the real hangar: when it is due, what each choice reports, and
// that only a store page the browser really took ends the prompts.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/ui/Button.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/rewards/RateUs.hpp"
#include "RewardsFixture.hpp"

namespace skyfang {
namespace {

// Plays the rate-us prompt through its choices: a low rating, closing, the back key, and five
// stars followed by the store page. The play count has to be in the save before the hangar opens,
// because that is when the prompt appears or stays away. After each choice the tests read the
// window, the analytics events and the saved flag that ends the prompts. The store page is tried
// with real processes in place of a browser.
struct RateUsGame {
    explicit RateUsGame(int playCount) {
        h.Save().RateUsData.PlayCount = playCount;
        h.Open();
        rate = h.game.engine().FindObjectOfType<RateUs>();
    }
    // A scene without the component reads as closed, so tests that need the prompt assert that it
    // is open first.
    bool Open() { return rate && rate->window.Get()->IsOpen(); }
    // The index starts at 0, so Star(2) presses the third star. The step lets the game act on the
    // press before the window is checked.
    void Star(int k) {
        rate->starBttns[static_cast<size_t>(k)].Get()->Press();
        h.game.Step();
    }
    sftest::HangarGame h;
    RateUs* rate = nullptr;
};

TEST(RateUsPrompt, DueAtTheEighthPlayAndEveryFifthAfter) {
    // The table fits a count of at least 8 whose distance from 8 divides by 5: 13 is 5 away and
    // due, 12 is 4 away and not.
    struct Case {
        int plays;
        bool due;
    } cases[] = {{0, false}, {7, false}, {8, true}, {9, false}, {12, false}, {13, true}, {18, true}, {19, false}};
    for (const auto& c : cases) {
        RateUsGame g(c.plays);
        ASSERT_NE(g.rate, nullptr);
        EXPECT_EQ(g.Open(), c.due) << "PlayCount " << c.plays;
    }
}

TEST(RateUsPrompt, FewerThanFiveStarsCloseSilentlyAndClosingWithNoneReportsZero) {
    {
        RateUsGame g(8);
        ASSERT_TRUE(g.Open());
        // Rating can't be sent before a star is chosen, and a third star closes the prompt without
        // an event.
        EXPECT_FALSE(g.rate->setRaitingBttn.Get()->interactable);
        g.Star(2);
        EXPECT_FALSE(g.Open());
        EXPECT_TRUE(sftest::AnalyticsEvents(g.h.game, "rate_us").empty());
        EXPECT_FALSE(g.h.Save().RateUsData.RaitingIsDone);
    }
    RateUsGame g(13);
    ASSERT_TRUE(g.Open());
    g.rate->closeWindowBttn.Get()->Press();
    g.h.game.Step();
    EXPECT_FALSE(g.Open());
    auto events = sftest::AnalyticsEvents(g.h.game, "rate_us");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["rate_result"], 0);
    EXPECT_EQ(events[0]["show_reason"], "5_completed_levels");
}

TEST(RateUsPrompt, TheBackKeyClosesItAsItsCloseButtonDoesAndReports) {
    RateUsGame g(8);
    ASSERT_TRUE(g.Open());
    // Press and release fall in separate steps, so the game sees the key held for one frame and
    // then let go.
    g.h.game.input().InjectKey(sf::Key::Escape, true);
    g.h.game.Step();
    g.h.game.input().InjectKey(sf::Key::Escape, false);
    g.h.game.Step();
    EXPECT_FALSE(g.Open());
    auto events = sftest::AnalyticsEvents(g.h.game, "rate_us");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["rate_result"], 0);
}

// A browser stand-in: `program` ends as a browser that took the page (true) or not (false).
struct FakeBrowser {
    // The engine is handed the address of a member, so this object must stay where it is and end
    // before the engine does. The destructor takes the opener out again before it is destroyed.
    FakeBrowser(sf::Engine& e, const char* program) : engine(e), opener(e, program) { engine.AddSubsystem(&opener); }
    ~FakeBrowser() { engine.RemoveSubsystem(&opener); }
    sf::Engine& engine;
    sf::UrlOpener opener;
};

TEST(RateUsPrompt, FiveStarsAndRateEndThePromptsOnlyWhenThePageReallyOpened) {
    // Both names are standard Unix commands that do nothing but exit, "false" with a failure
    // status and "true" with success.
    for (const char* browser : {"false", "true"}) {
        const bool took = std::string(browser) == "true";
        sftest::HangarGame h;
        h.Save().RateUsData.PlayCount = 8;
        h.Open();
        auto* rate = h.game.engine().FindObjectOfType<RateUs>();
        ASSERT_TRUE(rate && rate->window.Get()->IsOpen());
        FakeBrowser fake(h.game.engine(), browser);
        rate->starBttns[4].Get()->Press();
        h.game.Step();
        EXPECT_TRUE(rate->window.Get()->IsOpen()) << "five stars keep the prompt";
        ASSERT_TRUE(rate->setRaitingBttn.Get()->interactable);
        rate->setRaitingBttn.Get()->Press();
        // The browser stand-in is a real process: wait for it in real time, not game time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Stepping inside the loop lets the game notice that the process has ended, and the short
        // sleep gives that process time to run. The deadline keeps a stuck process from hanging
        // the test.
        while (rate->PageOpening() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            h.game.Step();
        }
        ASSERT_FALSE(rate->PageOpening());
        EXPECT_FALSE(rate->window.Get()->IsOpen());
        auto events = sftest::AnalyticsEvents(h.game, "rate_us");
        ASSERT_EQ(events.size(), 1u);
        // The five stars are reported whether or not the page opened; only the saved flag depends
        // on the browser.
        EXPECT_EQ(events[0]["rate_result"], 5);
        EXPECT_EQ(h.Save().RateUsData.RaitingIsDone, took) << browser;
        // Back in the hangar at the next due play count.
        h.Save().RateUsData.PlayCount = 13;
        // The hangar is loaded again, so the prompt is looked up anew instead of using the pointer
        // from the earlier scene. A count of 13 is due, which leaves the saved flag as the one
        // thing that can keep it closed.
        h.Open();
        auto* again = h.game.engine().FindObjectOfType<RateUs>();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->window.Get()->IsOpen(), !took) << browser;
    }
}

}  // namespace
}  // namespace skyfang
