// The wallet on the game's own save store: refused spends, the Changed event, the
// "wallet" analytics lines by source, and the balance clamps of a loaded save.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/hangar/HangarFixture.hpp"
#include "support/Balances.hpp"
#include "support/FoundationFixture.hpp"
#include "support/HeadlessGame.hpp"

namespace skyfang {
namespace {

// Returns the params of the "wallet" events in the order of the file, where each line is a JSON
// document of its own. Other events are skipped, so a test can count and index the result
// directly.
std::vector<nlohmann::json> WalletEvents(sftest::HeadlessGame& game) {
    // Has to come before the file is opened, so that events still waiting to be sent are read too.
    game.engine().Get<sf::Analytics>()->SendEventsImmediately();
    std::vector<nlohmann::json> out;
    std::ifstream in(game.DataDir() / sf::Analytics::FileName);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["event"] == "wallet") out.push_back(j["params"]);
    }
    return out;
}

TEST(Wallet, SpendsWithinTheBalanceRefusesAboveItAndTellsEachChange) {
    sftest::HeadlessGame game;
    Wallet& wallet = *Wallet::Of(game.engine());
    Data& save = DataSaver::Instance(game.engine())->Saver;
    // The starting balances go straight into the save, around the wallet. They leave no analytics
    // line, which is why the log below holds three events and not five.
    sftest::SetDiamonds(save, 100);
    sftest::SetCoins(save, 0);
    std::vector<std::pair<Currency, float>> seen;
    auto token = wallet.Changed.Subscribe([&](Currency c, float balance) { seen.emplace_back(c, balance); });

    // A price equal to the balance is allowed. A negative one is refused, although it is below the
    // balance, because subtracting it would add money.
    EXPECT_TRUE(wallet.Diamonds().CanSpend(100));
    EXPECT_FALSE(wallet.Diamonds().CanSpend(101));
    EXPECT_FALSE(wallet.Diamonds().CanSpend(-1));
    EXPECT_TRUE(wallet.Diamonds().Spend(WalletSource::WheelSpin, 60));
    EXPECT_FALSE(wallet.Diamonds().Spend(WalletSource::WheelSpin, 41)) << "above the balance";
    EXPECT_FALSE(wallet.Diamonds().Spend(WalletSource::SpeedUp, -5)) << "a negative price pays the player";
    EXPECT_TRUE(wallet.Diamonds().Spend(WalletSource::SpeedUp, 40)) << "the whole balance";
    EXPECT_FALSE(wallet.Coins().Spend(WalletSource::DragonPurchase, 1));
    wallet.Coins().Earn(WalletSource::MatchPay, 12);
    // Earning 0 or less changes nothing and raises no event, so the 12 from the first call stands.
    wallet.Coins().Earn(WalletSource::MatchPay, 0);
    wallet.Coins().Earn(WalletSource::MatchPay, -3);
    EXPECT_EQ(save.DiamondData.TotalDiamond(), 0);
    EXPECT_EQ(save.CoinsData.TotalCoins(), 12);
    EXPECT_EQ(wallet.Coins().Balance(), 12);
    using C = Currency;
    // The listener gets the balance after the change, not the amount: 100 - 60 = 40, 40 - 40 = 0,
    // then 0 + 12 = 12 in coins.
    EXPECT_EQ(seen, (std::vector<std::pair<C, float>>{{C::Diamonds, 40}, {C::Diamonds, 0}, {C::Coins, 12}}))
        << "one event per change, none for a refusal or an empty earn";

    auto events = WalletEvents(game);
    ASSERT_EQ(events.size(), 3u);
    // The amount carries the sign of the change, -60 for a spend and 12 for an earn, while the
    // balance is the one left afterwards.
    EXPECT_EQ(events[0], (nlohmann::json{{"currency", "diamonds"}, {"source", "wheel_spin"}, {"amount", -60},
                                         {"balance", 40.0}}));
    EXPECT_EQ(events[1]["source"], "speed_up");
    EXPECT_EQ(events[2], (nlohmann::json{{"currency", "coins"}, {"source", "match_pay"}, {"amount", 12},
                                         {"balance", 12.0}}));
}

// A minute of a hangar: the dragons' pay and a purchase. Every change is an event under
// its source, and the events add up, in float, to each logged balance and the last.
TEST(Wallet, TheHangarsPayAndPurchasesAreLoggedBySourceAndAddUp) {
    sftest::HangarGame h;
    h.PutDragon(0, 2);
    h.PutDragon(1, 0);
    sftest::SetCoins(h.Save(), 150.5f);
    h.Open();
    h.game.StepSeconds(30);
    // Read before Buy, so the check uses the price of this purchase even if the shop then offers
    // another.
    const int cost = h.Shop().OfferedCost();
    h.Shop().Buy(0);
    h.game.StepSeconds(30);
    auto events = WalletEvents(h.game);
    std::set<std::string> sources;
    // Follows the wallet's own arithmetic: a float, the same start and the same order of
    // additions. A double would skip the rounding a float makes and could miss the exact
    // comparison below.
    float balance = 150.5f;
    for (auto& e : events) {
        sources.insert(e["source"]);
        EXPECT_EQ(e["currency"], "coins");
        const int amount = e["amount"];
        if (e["source"] == "dragon_purchase") EXPECT_EQ(amount, -cost);
        else EXPECT_GT(amount, 0) << e;
        balance += static_cast<float>(amount);
        // Exact on purpose: the float widened to a double must equal the logged number, so a
        // change without an event, or one logged with the wrong amount, shows at the next line.
        EXPECT_EQ(e["balance"].get<double>(), static_cast<double>(balance)) << e;
    }
    // Equality of the sets says two things: both sources occurred at least once, and nothing else
    // touched the coins.
    EXPECT_EQ(sources, (std::set<std::string>{"dragon_income", "dragon_purchase"}));
    EXPECT_EQ(h.Save().CoinsData.TotalCoins(), balance);
}

TEST(Wallet, ABalanceKeepsItsFractionAndStopsAtTheLargestInsteadOfInfinity) {
    sftest::HeadlessGame game;
    Wallet& wallet = *Wallet::Of(game.engine());
    Data& save = DataSaver::Instance(game.engine())->Saver;
    sftest::SetCoins(save, 10.25f);
    // 10.25 can't pay 11. After paying 10 the 0.25 must remain, and as a binary fraction it is
    // exact, so plain equality is enough.
    EXPECT_FALSE(wallet.Coins().CanSpend(11));
    EXPECT_TRUE(wallet.Coins().Spend(WalletSource::DragonPurchase, 10));
    EXPECT_EQ(wallet.Coins().Balance(), 0.25f);
    sftest::SetCoins(save, Wallet::MaxBalance);
    // An earn at the cap leaves the balance where it was but is still logged, hence two events
    // below.
    wallet.Coins().Earn(WalletSource::DevPanel, std::numeric_limits<int>::max());
    EXPECT_EQ(wallet.Coins().Balance(), Wallet::MaxBalance);
    auto events = WalletEvents(game);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["balance"], 0.25);
    // nlohmann::json writes an infinite number as null, so reading a double here also proves that
    // the logged balance is finite.
    EXPECT_EQ(events[1]["balance"].get<double>(), static_cast<double>(Wallet::MaxBalance)) << "a number, not null";
}

TEST(Wallet, ALoadedBalanceIsClampedToAFiniteNumberOfAtLeastZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Zero is within the range and passes without a line. NaN and negative infinity fall to 0,
    // while positive infinity becomes the largest balance, so that player is not left with
    // nothing.
    struct Case {
        float loaded, kept;
        bool logged;
    } cases[] = {{250.5f, 250.5f, false}, {0, 0, false}, {-10, 0, true}, {nan, 0, true},
                 {-inf, 0, true}, {inf, Wallet::MaxBalance, true}};
    for (auto& c : cases) {
        Data d;
        sftest::SetCoins(d, c.loaded);
        sftest::SetDiamonds(d, c.loaded);
        std::vector<std::string> lines;
        Wallet::ClampLoaded(d, lines);
        EXPECT_EQ(d.CoinsData.TotalCoins(), c.kept) << c.loaded;
        EXPECT_EQ(d.DiamondData.TotalDiamond(), c.kept) << c.loaded;
        // Both currencies get the same value, so a clamped case gives two lines, coins first, and
        // an untouched one gives none.
        ASSERT_EQ(lines.size(), c.logged ? 2u : 0u) << c.loaded;
        if (c.logged) {
            EXPECT_EQ(lines[0].rfind("CoinsData.TotalCoins ", 0), 0u) << lines[0];
        }
    }
}

TEST(Wallet, TheStoreClampsABalanceAtLoadAndTheWalletSpendsFromThere) {
    sftest::FoundationFixture f;
    // The file must be in place before StartStore, which loads it. -40 coins become 0, and 7.5
    // diamonds are valid and keep their fraction: 7.5 - 7 = 0.5.
    f.WriteSaveJson(R"({"CoinsData":{"TotalCoins":-40},"DiamondData":{"TotalDiamond":7.5}})");
    DataSaver& store = f.StartStore();
    Wallet& wallet = *Wallet::Of(*f.engine);
    EXPECT_EQ(store.Saver.CoinsData.TotalCoins(), 0);
    EXPECT_FALSE(wallet.Coins().CanSpend(1));
    EXPECT_TRUE(wallet.Diamonds().Spend(WalletSource::OfflineTriple, 7));
    EXPECT_EQ(store.Saver.DiamondData.TotalDiamond(), 0.5f);
}

TEST(Wallet, EverySourceHasItsOwnStableName) {
    std::set<std::string> names;
    // The cast relies on the sources being numbered from 0 without gaps, with WalletSourceCount
    // one past the last. A new source is then tested without a change here.
    for (int i = 0; i < WalletSourceCount; ++i) {
        const std::string name(NameOf(static_cast<WalletSource>(i)));
        EXPECT_NE(name, "unknown") << i;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << name;
        // insert reports false in second when the name is already there. Two sources sharing a
        // name couldn't be told apart in the analytics.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    // Pins the exact text of a name, which the loop can't do: renaming a source to another unique
    // name would pass there.
    EXPECT_EQ(NameOf(WalletSource::MatchPay), "match_pay");
    EXPECT_EQ(NameOf(Currency::Diamonds), "diamonds");
}

}  // namespace
}  // namespace skyfang
