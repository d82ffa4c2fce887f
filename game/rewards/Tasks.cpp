/*
 * Builds the rows of both task lists and keeps their bars, badges, order and the hangar's line in
 * step with the save. OnStart does the day check first, then builds the lists, wires the window,
 * selects a tab, sorts and fills the line. After that, opening the window refreshes and sorts,
 * closing it refreshes, and a claim redraws the badges. Badges, sorting and the line all rest on
 * ClaimState, so Refresh updates the rows before it reads them. The order of the two lists decides
 * which row FirstWaiting and the line pick.
 */
#include "game/rewards/Tasks.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/DailyQuota.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/TaskClaims.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/TaskTable.hpp"
#include "game/rewards/TaskInfo.hpp"

namespace skyfang {
namespace {

void Show(const sf::Handle<sf::GameObject>& h, bool on) {
    if (auto* o = h.Get()) o->SetActive(on);
}

template <class F>
void Each(const std::vector<sf::Handle<TaskInfo>>& list, F f) {
    for (auto& h : list)
        if (auto* row = h.Get()) f(*row);
}

}  // namespace

void Tasks::OnStart() {
    auto* saver = DataSaver::Instance(engine());
    // Without a save no row is built and taskControl stays null; Update then finds empty lists and
    // changes nothing.
    if (!saver) return;
    auto& data = saver->Saver.TaskData;
    taskControl = &engine().resources().Load<TaskTable>(TaskTable::Resource);
    // A first run starts today with nothing to reset. A new day: the daily counters and
    // claims go before any row is built.
    if (data.LastDate == 0) data.LastDate = DailyQuota::Today(engine());
    else if (DailyQuota::Refill(engine(), data.LastDate, "daily tasks")) {
        data.MergeDaily = data.PlayDaily = data.WatchAdsDaily = 0;
        for (const auto& t : taskControl->Daily)
            TaskClaims::Reset(data, engine().prefs(), TaskInfo::DailyDescription + t.TermKey);
        ResetDaily.Raise();
    }
    if (auto* b = closeWindow.Get())
        subscriptions.push_back(b->onClick.Subscribe([this] {
            if (auto* w = window.Get()) w->Close();
        }));
    if (auto* b = openWindow.Get())
        subscriptions.push_back(b->onClick.Subscribe([this] {
            if (auto* w = window.Get()) w->Open();
        }));
    BuildList(true);
    BuildList(false);
    // Each callback holds its own copy of i, the tab it opens.
    for (int i = 0; i < 2; ++i)
        if (auto* b = taskWindows[i].ActiveWindow.Get())
            subscriptions.push_back(b->onClick.Subscribe([this, i] { SetWindow(i); }));
    if (auto* w = window.Get()) {
        subscriptions.push_back(w->Opened.Subscribe([this] {
            Refresh();
            Reorder();
        }));
        subscriptions.push_back(w->Closed.Subscribe([this] {
            Refresh();
            SetNotification();
        }));
    }
    if (auto* loc = engine().Get<sf::Localization>())
        subscriptions.push_back(loc->LanguageChanged.Subscribe([this] { SetNotification(); }));
    SetWindow(1);
    // Sorting comes before SetNotification, which takes the first unclaimed achievement in the
    // list: once sorted, a waiting one is preferred to an open one.
    Reorder();
    SetNotification();
    SetAttention();
}

// The callbacks capture this, so their subscriptions are dropped with the component.
void Tasks::OnDestroy() { subscriptions.clear(); }

void Tasks::BuildList(bool isDaily) {
    auto& list = isDaily ? daily : achievements;
    const auto& rows = isDaily ? taskControl->Daily : taskControl->Achievement;
    sf::GameObject* parent = taskWindows[isDaily ? 0 : 1].ParentItem.Get();
    for (const auto& t : rows) {
        sf::GameObject* obj = engine().Instantiate(rowTemplate, parent ? &parent->transform() : nullptr);
        auto* row = obj ? obj->GetComponent<TaskInfo>() : nullptr;
        // The build stops at the first failure, so a bad template logs one line per list and not
        // one per entry.
        if (!row) {
            sf::Log::Error("tasks: row template '{}' makes no TaskInfo", rowTemplate);
            return;
        }
        // The row gets its group, target and key here, before SetSlider draws its progress.
        row->SetIcon(t.RewardType, t.TaskGroup, t.TotalCount, t.Reward, t.Multiplay, t.TermKey, isDaily);
        if (isDaily) ResetDaily.Add(row, &TaskInfo::ResetDaily);
        subscriptions.push_back(row->ShowAttention.Subscribe([this] { SetAttention(); }));
        row->SetSlider();
        list.emplace_back(row);
    }
}

void Tasks::SetBar() {
    Each(daily, [](TaskInfo& r) { r.SetSlider(); });
    Each(achievements, [](TaskInfo& r) { r.SetSlider(); });
}

void Tasks::Refresh() {
    SetBar();
    SetAttention();
}

void Tasks::SetAttention() {
    bool any[2] = {false, false};
    Each(daily, [&](TaskInfo& r) { any[0] = any[0] || r.ClaimState() == TaskInfo::State::Waiting; });
    Each(achievements, [&](TaskInfo& r) { any[1] = any[1] || r.ClaimState() == TaskInfo::State::Waiting; });
    Show(taskWindows[0].Attention, any[0]);
    Show(taskWindows[1].Attention, any[1]);
    Show(attention, any[0] || any[1]);
}

bool Tasks::AnyWaiting() const { return FirstWaiting() != nullptr; }

TaskInfo* Tasks::FirstWaiting() const {
    const auto& first = tab == 0 ? daily : achievements;
    const auto& second = tab == 0 ? achievements : daily;
    for (const auto* list : {&first, &second})
        for (auto& h : *list)
            if (auto* r = h.Get(); r && r->ClaimState() == TaskInfo::State::Waiting) return r;
    return nullptr;
}

// An index other than 0 selects the achievements tab. Both tabs are hidden before the chosen one
// is shown, so the previous one does not stay visible.
void Tasks::SetWindow(int index) {
    tab = index == 0 ? 0 : 1;
    for (auto& w : taskWindows) {
        Show(w.MainWindow, false);
        Show(w.ActiveWin, false);
    }
    Refresh();
    Show(taskWindows[tab].MainWindow, true);
    Show(taskWindows[tab].ActiveWin, true);
}

// Sorts each list and its rows on screen by claim state, dropping handles whose row is gone. With
// A open, B waiting, C claimed and D waiting, the list becomes B, D, A, C while the screen shows
// D, B, A, C: the list keeps the waiting rows in their old order, the screen reverses them.
void Tasks::Reorder() {
    for (auto* list : {&daily, &achievements}) {
        std::vector<sf::Handle<TaskInfo>> waiting, open, claimed;
        for (auto& h : *list) {
            auto* r = h.Get();
            if (!r) continue;
            const auto s = r->ClaimState();
            (s == TaskInfo::State::Waiting ? waiting : s == TaskInfo::State::Claimed ? claimed : open).push_back(h);
        }
        // Waiting rows each go to the top in turn, so the last of them ends top-most;
        // claimed rows each go to the bottom in turn, keeping their order.
        for (auto& h : waiting) h.Get()->transform().SetAsFirstSibling();
        for (auto& h : claimed) h.Get()->transform().SetAsLastSibling();
        list->clear();
        list->insert(list->end(), waiting.begin(), waiting.end());
        list->insert(list->end(), open.begin(), open.end());
        list->insert(list->end(), claimed.begin(), claimed.end());
    }
}

// The hangar's line follows the counts as they grow (a merge, a purchase), not only
// when the tasks window opens or closes.
void Tasks::Update() { SetNotification(); }

// Takes the first unclaimed achievement in list order and updates its row before the glow and the
// text read from it. When all are claimed, it returns early and both stay as they were.
void Tasks::SetNotification() {
    TaskInfo* next = nullptr;
    for (auto& h : achievements)
        if (auto* r = h.Get(); r && r->ClaimState() != TaskInfo::State::Claimed) {
            next = r;
            break;
        }
    if (!next) return;
    next->SetSlider();
    Show(notificationGlow, next->ClaimState() == TaskInfo::State::Waiting);
    auto* text = notificationText.Get();
    auto* loc = engine().Get<sf::Localization>();
    if (text && loc) text->text = loc->GetTerm(next->DescTermKey) + " " + next->Progress();
}

}  // namespace skyfang
