#pragma once
// The task window of the hangar: the daily tab (0) and the achievements tab (1), one
// TaskInfo row per row of Static/TaskControl made from rowTemplate, the badges (a tab's
// when one of its rows waits to be claimed, the tasks button's when either does), the
// reordering (waiting rows first, claimed rows last) and the notification line beside
// the tasks button (the first unclaimed achievement and its progress).
//
// A new day (DailyQuota on TaskData.LastDate: yyyymmdd, a clock set back resets
// nothing) zeroes the three daily counters and deletes the daily rows' claims before
// any row is built, so yesterday's claims never show. The notification line is built
// again on every language change.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class Button;
class Text;
}

namespace skyfang {

class ModalWindow;
class TaskInfo;
struct TaskTable;

struct TaskWindow {
    sf::Handle<sf::GameObject> ParentItem;   // where the rows are placed
    sf::Handle<sf::GameObject> MainWindow;   // the tab's content
    sf::Handle<sf::GameObject> ActiveWin;    // the tab's selected look
    sf::Handle<sf::GameObject> Attention;    // the tab's badge
    sf::Handle<sf::Button> ActiveWindow;     // the tab button
};

class Tasks : public sf::Component {
public:
    std::string rowTemplate = "TaskRow";
    sf::Handle<sf::Button> closeWindow, openWindow;
    sf::Handle<ModalWindow> window;
    TaskWindow taskWindows[2];
    sf::Handle<sf::GameObject> attention;          // the tasks button's badge
    sf::Handle<sf::GameObject> notificationGlow;   // lit while the line's achievement waits
    sf::Handle<sf::Text> notificationText;

    sf::Event<> ResetDaily;

    const std::vector<sf::Handle<TaskInfo>>& Daily() const { return daily; }
    const std::vector<sf::Handle<TaskInfo>>& Achievements() const { return achievements; }
    int CurrentTab() const { return tab; }
    // Whether a row of either tab waits to be claimed.
    bool AnyWaiting() const;
    // The first waiting row of the open tab (or of either), for the built-in player.
    TaskInfo* FirstWaiting() const;

    // Refresh all: every row, then the badges (the scene builder also calls it on the
    // hangar controller's OnMerge).
    void Refresh();
    void SetWindow(int index);
    void SetBar();
    void SetAttention();
    void SetNotification();
    void Reorder();

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildList(bool isDaily);

    const TaskTable* taskControl = nullptr;
    std::vector<sf::Handle<TaskInfo>> daily, achievements;
    int tab = 1;
    std::vector<sf::Subscription> subscriptions;
};

}  // namespace skyfang
