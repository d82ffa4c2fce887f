/*
 * Maps currencies and wallet sources to the fixed text used in logs and analytics, and marks which
 * sources log quietly. The functions are pure lookups, and the names returned are string literals,
 * so the views stay valid for the whole run.
 */
#include "game/save/WalletSource.hpp"

namespace skyfang {

std::string_view NameOf(Currency currency) { return currency == Currency::Coins ? "coins" : "diamonds"; }

std::string_view NameOf(WalletSource source) {
    using S = WalletSource;
    // There is no default case, so a compiler that checks enum switches can point out a source
    // added without a name. A value cast from outside the list falls through to the return below.
    switch (source) {
        case S::DragonIncome: return "dragon_income";
        case S::DragonPurchase: return "dragon_purchase";
        case S::MiniShopDragon: return "mini_shop_dragon";
        case S::StartPurse: return "start_purse";
        case S::MatchPay: return "match_pay";
        case S::MatchVideo: return "match_video";
        case S::Chest: return "chest";
        case S::Task: return "task";
        case S::WheelSpin: return "wheel_spin";
        case S::WheelPrize: return "wheel_prize";
        case S::NoMoneyOffer: return "no_money_offer";
        case S::OfflineEarnings: return "offline_earnings";
        case S::OfflineTriple: return "offline_triple";
        case S::SpeedUp: return "speed_up";
        case S::DiamondShopVideo: return "diamond_shop_video";
        case S::MergeRewardVideo: return "merge_reward_video";
        case S::Purchase: return "purchase";
        case S::DevPanel: return "dev_panel";
    }
    return "unknown";
}

bool IsPeriodic(WalletSource source) { return source == WalletSource::DragonIncome; }

}  // namespace skyfang
