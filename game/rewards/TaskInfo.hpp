#pragma once
// One row of the task window: a daily task or an achievement. It reads its counter
// from the save's TaskData, shows "{0}/{1}" with a bar, and pays its reward (coins or
// diamonds) from the claim button. A claim is kept in the save with its reward and
// mirrored in the preferences under DescTermKey (TaskClaims): absent = open, 0 =
// waiting (target reached), 1 = claimed. A row pays only from its waiting state, so a
// second press pays nothing.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/config/TaskTable.hpp"
#include "game/save/TaskClaims.hpp"

namespace sf {
class Button;
class Localize;
class Slider;
class Text;
}

namespace skyfang {

struct TaskData;

class TaskInfo : public sf::Component {
public:
    enum class State { Open, Waiting, Claimed };

    sf::Handle<sf::GameObject> iconDiamond, iconCoins, attention, lights, animator, done;
    sf::Handle<sf::Slider> slider;
    sf::Handle<sf::Button> shadow;  // the claim button
    sf::Handle<sf::Localize> label, description;
    sf::Handle<sf::Text> totalCountText, rewardText;

    std::string DescTermKey;
    int CurrentCount = 0;
    sf::Event<> ShowAttention;  // after a claim

    static constexpr const char* DailyDescription = TaskClaims::DailyPrefix;
    static constexpr const char* DailyName = "Daily task name";
    static constexpr const char* AchievementDescription = TaskClaims::AchievementPrefix;
    static constexpr const char* AchievementName = "Achievement Name";

    void SetIcon(RewardType rewardType, TaskGroup taskGroup, int totalCount, int reward, float multiplay,
                 const std::string& key, bool isDaily);
    void SetSlider();
    void GetReward();
    void ResetDaily();

    State ClaimState() const;
    bool IsDaily() const { return isDaily; }
    int TotalCount() const { return totalCount; }
    // The amount the row shows and pays.
    int RewardAmount() const;
    // "{0}/{1}" as shown.
    std::string Progress() const;

    // The counter a row of group g reads (daily rows have their own for Ads, Merge, Play).
    static int Counter(const TaskData& data, TaskGroup g, bool isDaily, int keep);
    // The bar value shown for progress `shown` of `target` (the minimum visible fills).
    static float BarValue(int shown, int target);

    void OnDestroy() override;

private:
    void ShowClaimed(bool claimed);

    TaskGroup rewardGroup = TaskGroup::None;
    RewardType rewardCategory = RewardType::Diamond;
    int totalCount = 0, rewardCount = 0, rewardTotalCount = 0;
    float multiplayReward = 1;
    bool isDaily = false;
    sf::Subscription claimClick;
};

}  // namespace skyfang
