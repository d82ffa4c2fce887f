/*
 * Drives one task row, daily or achievement. SetIcon binds it to a goal and a reward, SetSlider
 * reads the counter from the save and refreshes the row, and GetReward pays and refreshes again.
 * DescTermKey serves as description term, preferences key and claim name in the save, so SetIcon
 * must run before the others. A row goes from open to waiting when SetSlider finds the goal
 * reached, and to claimed through GetReward.
 */
#include "game/windows/CoinsText.hpp"
#include "game/rewards/TaskInfo.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/Wallet.hpp"
#include "game/save/TaskClaims.hpp"
#include "game/foundation/GlobalFunctions.hpp"
#include "game/services/AnalyticsEvents.hpp"

namespace skyfang {
namespace {

void Show(const sf::Handle<sf::GameObject>& h, bool on) {
    if (auto* o = h.Get()) o->SetActive(on);
}

}  // namespace

// Groups from Rank on have a single counter, so daily makes no difference to them. A group value
// outside the cases returns keep, leaving the row's count as it was.
int TaskInfo::Counter(const TaskData& d, TaskGroup g, bool daily, int keep) {
    switch (g) {
        case TaskGroup::None: return 0;
        case TaskGroup::Ads: return daily ? d.WatchAdsDaily : d.WatchAdsAchievement;
        case TaskGroup::Merge: return daily ? d.MergeDaily : d.MergeAchievement;
        case TaskGroup::Play: return daily ? d.PlayDaily : d.PlayAchievement;
        case TaskGroup::Rank: return d.RankAchievement;
        case TaskGroup::GetEggs: return d.GetEggsAchievement;
        case TaskGroup::UseSpeedUp: return d.SpeedUpAchievement;
        case TaskGroup::Cells: return d.CellsAchievement;
    }
    return keep;
}

// Gives the bar length only; the progress text keeps the true count. Zero stays empty.
float TaskInfo::BarValue(int shown, int target) {
    float bar = static_cast<float>(shown);
    if (shown < 1) return bar;
    // Each rule overrides the one before, so that a long goal never looks empty.
    if (shown < 3 && target >= 30) bar = 2;
    // The tests look at shown, not at bar, and run from small to large goals so the largest
    // matching one wins: 1 of 50 gives first 2, then 3, and 20 of 1000 gives 30, then 60.
    if (shown <= 3 && target >= 50) bar = 3;
    if (shown <= 6 && target >= 100) bar = 6;
    if (shown <= 11 && target >= 200) bar = 11;
    if (shown <= 30 && target >= 500) bar = 30;
    if (shown <= 60 && target >= 1000) bar = 60;
    return bar;
}

void TaskInfo::SetIcon(RewardType rewardType, TaskGroup taskGroup, int target, int reward, float multiplay,
                       const std::string& key, bool daily) {
    rewardCategory = rewardType;
    rewardGroup = taskGroup;
    totalCount = target;
    rewardCount = reward;
    // Starts at the base reward; for a multiplied daily task SetSlider replaces it later.
    rewardTotalCount = reward;
    multiplayReward = multiplay;
    isDaily = daily;
    Show(iconDiamond, rewardType == RewardType::Diamond);
    Show(iconCoins, rewardType == RewardType::Coins);
    if (auto* t = rewardText.Get()) CoinsText::Show(*t, static_cast<float>(reward), "+");
    DescTermKey = std::string(daily ? DailyDescription : AchievementDescription) + key;
    GlobalFunctions::SetTerm(label.Get(), std::string(daily ? DailyName : AchievementName) + key);
    GlobalFunctions::SetTerm(description.Get(), DescTermKey);
    if (auto* b = shadow.Get()) claimClick = b->onClick.Subscribe([this] { GetReward(); });
}

void TaskInfo::OnDestroy() { claimClick.Reset(); }

TaskInfo::State TaskInfo::ClaimState() const {
    // Paid is what the save says; open or waiting what the preferences say.
    auto* saver = DataSaver::Instance(engine());
    if (saver && TaskClaims::Claimed(saver->Saver.TaskData, DescTermKey)) return State::Claimed;
    auto& prefs = engine().prefs();
    if (!prefs.HasKey(DescTermKey)) return State::Open;
    // With a saver, a key that the save does not list as claimed means waiting, whatever its
    // value. Only without a saver does a stored 1 count as claimed.
    return !saver && prefs.GetInt(DescTermKey, 0) == 1 ? State::Claimed : State::Waiting;
}

int TaskInfo::RewardAmount() const { return isDaily && multiplayReward != 1 ? rewardTotalCount : rewardCount; }

// The count is capped at the goal, so 7 of 5 reads "5/5".
std::string TaskInfo::Progress() const {
    return sf::Format("{0}/{1}", std::min(CurrentCount, totalCount), totalCount);
}

void TaskInfo::SetSlider() {
    auto* saver = DataSaver::Instance(engine());
    if (!saver) return;
    auto& save = saver->Saver;
    CurrentCount = Counter(save.TaskData, rewardGroup, isDaily, CurrentCount);
    const bool complete = CurrentCount >= totalCount;
    const int shown = std::min(CurrentCount, totalCount);
    if (auto* t = totalCountText.Get()) t->text = Progress();
    if (auto* s = slider.Get()) {
        // At least 1, so a goal of 0 does not leave the slider with an empty range.
        s->maxValue = static_cast<float>(std::max(totalCount, 1));
        s->SetValueWithoutNotify(BarValue(shown, totalCount));
    }
    if (isDaily && multiplayReward != 1) {
        // A save may hold the level index at the int limit: the reward saturates, never wraps.
        const auto levels = static_cast<float>(static_cast<double>(save.SkinsData.TotalIndexSkin) + 1.0);
        // The reward grows with the level index plus one, and fractions are dropped: 1.5 * 25 at
        // index 4 is 187.5, paid as 187.
        const float reward = std::trunc(multiplayReward * static_cast<float>(rewardCount) * levels);
        constexpr float TwoTo31 = 2147483648.0f;  // the first float past the int range
        // Compared as a float before the cast, since converting a float beyond the int range is
        // undefined. A negative product becomes 0.
        rewardTotalCount = reward >= TwoTo31 ? std::numeric_limits<int>::max()
                                              : static_cast<int>(std::max(reward, 0.0f));
        if (auto* t = rewardText.Get()) CoinsText::Show(*t, static_cast<float>(rewardTotalCount), "+");
    }
    // Creating the key is what moves the row from open to waiting, so it must precede the
    // ClaimState call below. An existing key is left alone, which preserves a claim already
    // recorded.
    if (complete && !engine().prefs().HasKey(DescTermKey)) engine().prefs().SetInt(DescTermKey, 0);
    // Every part is set both ways, so a row reset for a new day looks open again.
    const bool claimed = complete && ClaimState() == State::Claimed;
    Show(lights, complete);
    ShowClaimed(claimed);
    Show(attention, complete && !claimed);
    // The button that claims the reward is active only while there is something to claim.
    if (auto* b = shadow.Get()) b->gameObject().SetActive(complete && !claimed);
    Show(animator, complete && !claimed);
}

// The amount gives way to the done mark, and comes back when the row is reset.
void TaskInfo::ShowClaimed(bool claimed) {
    Show(done, claimed);
    if (auto* t = rewardText.Get()) t->SetEnabled(!claimed);
}

void TaskInfo::GetReward() {
    // Only a waiting row pays: a second press (or a press on an open row) does nothing.
    if (ClaimState() != State::Waiting) return;
    auto* saver = DataSaver::Instance(engine());
    if (!saver) return;
    auto& save = saver->Saver;
    // Pays the amount last computed by SetSlider, the one the row shows, even if the level index
    // has changed since.
    const int amount = RewardAmount();
    if (auto* wallet = Wallet::Of(engine()))
        wallet->PurseOf(rewardCategory == RewardType::Coins ? Currency::Coins : Currency::Diamonds)
            .Earn(WalletSource::Task, amount);
    // The counts reported are the claims made so far, this one included.
    if (isDaily) AnalyticsEvents::Achievements(engine(), true, ++save.TaskData.CountDaily);
    else AnalyticsEvents::Achievements(engine(), false, ++save.TaskData.CountAchievement);
    // Must come before SetSlider below, which reads the claim state; otherwise the row would still
    // look unclaimed.
    TaskClaims::Claim(save.TaskData, engine().prefs(), DescTermKey);
    sf::Log::Info("tasks: '{}' claimed, {} {} paid", DescTermKey, amount,
                  rewardCategory == RewardType::Coins ? "coins" : "diamonds");
    ShowAttention.Raise();
    SetSlider();
}

// Achievements are left alone, since they are claimed once. The daily counter must be back below
// its goal before the next SetSlider, or the row goes straight to waiting again.
void TaskInfo::ResetDaily() {
    if (!isDaily) return;
    if (auto* saver = DataSaver::Instance(engine())) TaskClaims::Reset(saver->Saver.TaskData, engine().prefs(), DescTermKey);
    else engine().prefs().DeleteKey(DescTermKey);
}

}  // namespace skyfang
