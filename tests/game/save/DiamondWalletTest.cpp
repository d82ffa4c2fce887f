/*
 * Drives the diamond wallet in a headless game and follows one balance through purchases, income
 * and damaged values. The static calls take the engine and work on the float kept by DataSaver,
 * which the test also sets directly. The component in the scene supplies the Changed event that
 * records accepted changes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Scene.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/DiamondWallet.hpp"
#include "support/HeadlessGame.hpp"

namespace skyfang {
namespace {

TEST(DiamondWallet, SpendsWithinTheBalanceEarnsAndTellsTheDisplay) {
    sftest::HeadlessGame game;
    auto& engine = game.engine();
    float& total = DataSaver::Instance(engine)->Saver.DiamondData.TotalDiamond;
    auto& wallet = game.Scene().CreateObject("Wallet").AddComponent<DiamondWallet>();
    std::vector<float> seen;
    auto token = wallet.Changed.Subscribe([&](float v) { seen.push_back(v); });
    total = 100;
    EXPECT_TRUE(DiamondWallet::Spend(engine, 60));
    EXPECT_FALSE(DiamondWallet::Spend(engine, 41));  // above the balance: refused
    EXPECT_FALSE(DiamondWallet::Spend(engine, -5));
    EXPECT_FLOAT_EQ(total, 40);
    EXPECT_TRUE(DiamondWallet::Spend(engine, 40));
    DiamondWallet::Earn(engine, 26);
    DiamondWallet::Earn(engine, -3);
    EXPECT_FLOAT_EQ(total, 26);
    // 100 - 60 = 40, 40 - 40 = 0, 0 + 26 = 26; the refused spends and the negative earn add no
    // entry.
    EXPECT_EQ(seen, (std::vector<float>{40, 0, 26}));
    // A damaged balance counts as none: nothing can be bought, earning starts from 0.
    for (float bad : {-50.0f, std::numeric_limits<float>::quiet_NaN()}) {
        total = bad;
        EXPECT_EQ(DiamondWallet::Balance(engine), 0);
        EXPECT_FALSE(DiamondWallet::Spend(engine, 1));
        DiamondWallet::Earn(engine, 5);
        EXPECT_FLOAT_EQ(total, 5);
    }
}

}  // namespace
}  // namespace skyfang
