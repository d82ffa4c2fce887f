#include "game/save/SaveClamps.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "game/save/Data.hpp"
#include "game/save/Wallet.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"

namespace skyfang::SaveClamps {
namespace {

struct Clamper {
    std::vector<std::string>& lines;

    void Int(int& v, int lo, int hi, const std::string& field, const char* why) {
        const int was = v;
        v = std::clamp(v, lo, std::max(lo, hi));
        if (v != was) lines.push_back(fmt::format("{} {} set to {} ({})", field, was, v, why));
    }
    void Counter(int& v, const std::string& field) { Int(v, 0, CounterMax, field, "counter range"); }
    // One line per list, however long the list.
    template <class Fix>
    void List(std::vector<int>& list, const std::string& field, const char* why, Fix&& fix) {
        size_t changed = 0, first = 0;
        int firstWas = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const int was = list[i];
            list[i] = fix(i, was);
            if (list[i] == was) continue;
            if (changed++ == 0) { first = i; firstWas = was; }
        }
        if (changed == 0) return;
        lines.push_back(fmt::format("{}: {} of {} entries changed ({}), first [{}] {} set to {}", field, changed,
                                    list.size(), why, first, firstWas, list[first]));
    }
};

}  // namespace

std::vector<std::string> Apply(Data& data, const SkinsTable& skins, const StarSettings& stars) {
    std::vector<std::string> lines;
    Clamper c{lines};
    const int lastLevel = skins.Count() - 1;  // level indices run 0..lastLevel

    SkinData& s = data.SkinsData;
    // Lists kept per dragon level hold no more entries than there are levels: a damaged
    // save's millions would be loaded, shown and rewritten at every quit.
    const size_t levels = std::max(skins.Skins.size(), skins.SkinPrices.size());
    auto cut = [&](auto& list, const char* field) {
        if (list.size() <= levels) return;
        lines.push_back(fmt::format("SkinsData.{}: {} entries cut to the {} dragon levels", field, list.size(), levels));
        list.resize(levels);
        list.shrink_to_fit();
    };
    cut(s.ItemAdWatched, "ItemAdWatched");
    cut(s.DiamondBuy, "DiamondBuy");
    cut(s.NewCost, "NewCost");
    // Merged dragons go on past the last model row (they wear the models again), so a
    // dragon's level index and the showcase only need room to count on.
    c.Counter(s.CurrentSkin, "SkinsData.CurrentSkin");
    c.Int(s.IndexSkin, 0, lastLevel, "SkinsData.IndexSkin", "dragon levels");
    c.Int(s.TotalIndexSkin, 0, lastLevel, "SkinsData.TotalIndexSkin", "dragon levels");
    c.Int(s.MaxIndex, 0, lastLevel, "SkinsData.MaxIndex", "dragon levels");
    c.List(s.Levels, "SkinsData.Levels", "dragon levels",
           [&](size_t, int v) { return std::clamp(v, 1, skins.Count()); });
    // The offer is Levels[CurrentStep]; the shop extends the list by the offer rule one
    // entry at a time, so a step beyond it would append without end.
    c.Int(s.CurrentStep, 0, std::max(static_cast<int>(s.Levels.size()) - 1, 0), "SkinsData.CurrentStep",
          "offer list's reach");
    // A price below 1 would sell for nothing or pay the buyer: it starts over.
    c.List(s.NewCost, "SkinsData.NewCost", "prices below 1 take the start price", [&](size_t i, int v) {
        if (v >= 1) return v;
        return i < skins.SkinPrices.size() ? std::max(skins.SkinPrices[i].StartingPricing, 1) : 1;
    });
    c.List(s.ItemAdWatched, "SkinsData.ItemAdWatched", "counter range",
           [](size_t, int v) { return std::clamp(v, 0, CounterMax); });

    auto& owed = data.CellData.Owed;
    if (owed.size() > CellData::MaxOwed) {
        lines.push_back(fmt::format("CellData.Owed: {} entries cut to {}", owed.size(), CellData::MaxOwed));
        owed.resize(CellData::MaxOwed);
    }
    c.List(owed, "CellData.Owed", "dragon levels", [](size_t, int v) { return std::clamp(v, 0, CounterMax); });

    auto& cells = data.CellData.Cells;
    for (size_t i = 0; i < cells.size(); ++i)
        c.Counter(cells[i].Index, fmt::format("CellData.Cells[{}].Index", i));

    c.Int(data.Star.CurrentLevel, 0, static_cast<int>(stars.RankCount.size()) - 1, "Star.CurrentLevel", "ranks");
    c.Counter(data.Star.CurrentStar, "Star.CurrentStar");

    TaskData& t = data.TaskData;
    for (auto [v, name] : {std::pair{&t.MergeAchievement, "MergeAchievement"}, {&t.MergeDaily, "MergeDaily"},
                           {&t.PlayAchievement, "PlayAchievement"}, {&t.PlayDaily, "PlayDaily"},
                           {&t.WatchAdsAchievement, "WatchAdsAchievement"}, {&t.WatchAdsDaily, "WatchAdsDaily"},
                           {&t.CellsAchievement, "CellsAchievement"}, {&t.RankAchievement, "RankAchievement"},
                           {&t.SpeedUpAchievement, "SpeedUpAchievement"},
                           {&t.GetEggsAchievement, "GetEggsAchievement"}, {&t.CountDaily, "CountDaily"},
                           {&t.CountAchievement, "CountAchievement"}})
        c.Counter(*v, std::string("TaskData.") + name);

    c.Counter(data.RateUsData.PlayCount, "RateUsData.PlayCount");
    c.Counter(data.CoinsData.Level, "CoinsData.Level");
    c.Counter(data.CoinsData.IndexRandomPanelCoin, "CoinsData.IndexRandomPanelCoin");
    // The balances are the wallet's: its own clamps keep what its spends rely on.
    Wallet::ClampLoaded(data, lines);
    DiamondData& d = data.DiamondData;
    c.Counter(d.CountReward, "DiamondData.CountReward");
    c.Counter(d.StartCount, "DiamondData.StartCount");
    c.Counter(d.MergeCount, "DiamondData.MergeCount");
    c.Counter(d.IndexRandomPanelDiamond, "DiamondData.IndexRandomPanelDiamond");
    GameSettingsData& g = data.SettingsData;
    c.Counter(g.LevelCount, "SettingsData.LevelCount");
    c.Counter(g.LevelCountBeach, "SettingsData.LevelCountBeach");
    c.Counter(g.LevelCountFarm, "SettingsData.LevelCountFarm");
    c.Counter(g.LevelCountJapan, "SettingsData.LevelCountJapan");
    c.Counter(g.NumberOfScene, "SettingsData.NumberOfScene");
    c.Counter(data.SpeedUp.SpeedUpCurrCount, "SpeedUp.SpeedUpCurrCount");
    if (float& left = data.SpeedUp.SecondsLeft; !(left >= 0 && left <= SpeedUp::MaxSecondsLeft)) {
        lines.push_back(fmt::format("SpeedUp.SecondsLeft {} set to 0 (a speed-up of at most a day)", left));
        left = 0;
    }
    c.Counter(data.Spin.CountReward, "Spin.CountReward");
    c.Int(data.Spin.PendingSector, -1, 7, "Spin.PendingSector", "the wheel's eight sectors");
    c.Counter(data.Reward.CountReward, "Reward.CountReward");
    c.Counter(data.Tutorial.CurrentStep, "Tutorial.CurrentStep");
    c.Int(data.OfflineEarnings.Offered, 0, 2147483647 / 3, "OfflineEarnings.Offered", "an amount three times of which is an int");
    return lines;
}

}  // namespace skyfang::SaveClamps
