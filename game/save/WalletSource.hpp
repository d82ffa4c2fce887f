#pragma once
// What a wallet change is for: the two currencies, and one source per way the game pays
// the player or charges them. Every source has a stable name, which the log and the
// "wallet" lines of analytics.jsonl carry; tools sum a run's coins and diamonds by it,
// so a name never changes once shipped (add a source instead).
#include <string_view>

namespace skyfang {

enum class Currency { Coins, Diamonds };

enum class WalletSource {
    DragonIncome,      // "dragon_income": a hangar dragon's pay every payout interval
    DragonPurchase,    // "dragon_purchase": a dragon bought in the shop (also the tutorial's first)
    MiniShopDragon,    // "mini_shop_dragon": a dragon bought with diamonds in the mini shop
    StartPurse,        // "start_purse": the first hangar visit's purse
    MatchPay,          // "match_pay": a match's result pay
    MatchVideo,        // "match_video": the results video's extra pay (twice the match pay)
    Chest,             // "chest": the treasure chest's prize
    Task,              // "task": a claimed task or achievement
    WheelSpin,         // "wheel_spin": a paid spin of the wheel
    WheelPrize,        // "wheel_prize": the wheel's coin sectors
    NoMoneyOffer,      // "no_money_offer": the coins offered for a video when the shop cannot sell
    OfflineEarnings,   // "offline_earnings": coins earned while away
    OfflineTriple,     // "offline_triple": diamonds paid to take the offline earnings three times
    SpeedUp,           // "speed_up": diamonds paid for doubled income
    DiamondShopVideo,  // "diamond_shop_video": the diamond shop's free row
    MergeRewardVideo,  // "merge_reward_video": the merge reward card
    Purchase,          // "purchase": the publisher's diamond purchase
    DevPanel,          // "dev_panel": the developer panel's gifts
};
// New sources go before DevPanel, which stays last.
inline constexpr int WalletSourceCount = static_cast<int>(WalletSource::DevPanel) + 1;

// "coins", "diamonds".
std::string_view NameOf(Currency currency);
// The source's stable name (above); "unknown" for a value outside the list.
std::string_view NameOf(WalletSource source);
// True for sources that pay many times a minute: their log lines are debug lines
// (file only), so the console stays readable.
bool IsPeriodic(WalletSource source);

}  // namespace skyfang
