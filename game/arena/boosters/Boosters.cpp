/*
 * Places boosters on the map at the start of a match and shows the player which ones are running.
 * OnStart links it to two events: GetBooster of the player's trigger plays the notification bar,
 * and the player's OnGrow rescales the placed models. The Activate calls hand back panel texts
 * that OnCreate looked up, so OnCreate has to run before them. Update does nothing until the clock
 * is running out or the match is won or lost, and then hides the whole display.
 */
#include "game/arena/boosters/Boosters.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/boosters/BoosterCollider.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/GlobalFunctions.hpp"
#include "game/save/TestForEditorSaver.hpp"

namespace skyfang {

namespace {
sf::Handle<sf::Text> TextIn(const sf::Handle<sf::GameObject>& panel) {
    auto* p = panel.Get();
    return p ? sf::Handle<sf::Text>(p->GetComponentInChildren<sf::Text>(true)) : sf::Handle<sf::Text>{};
}
void SetScale(const sf::Handle<sf::GameObject>& obj, sf::Vec3 s) {
    if (auto* o = obj.Get()) o->transform().localScale = s;
}
}  // namespace

void Boosters::OnCreate() {
    timerManager = Arena().clock;
    gameManager = Arena().manager;
    speedBoosterText = TextIn(speedBoosterPanel);
    immunityBoosterText = TextIn(immunityBoosterPanel);
    doubleBoosterText = TextIn(doubleBoosterPanel);
}

void Boosters::OnStart() {
    if (auto* saver = DataSaver::Instance(engine())) star = &saver->Saver.Star;
    if (auto* test = TestForEditorSaver::Instance(engine())) testEditorData = &test->Saver;
    notificationText = TextIn(notificationPanel);
    if (auto* p = Arena().player.Get()) boosterCollider = p->GetComponentInChildren<BoosterCollider>(true);
    if (boosterCollider) boosterCollider->GetBooster.Add(this, &Boosters::BoosterAnimationText);
    const bool all = testEditorData && testEditorData->UnlockAllBoosters;
    // The empty test comes first because entry 0 is read right after it, and CreateBoosters itself
    // relies on a list with at least one kind.
    if (!BoostersList.empty() && (all || (star && star->CurrentLevel >= BoostersList[0].RankUnlockBooster)))
        CreateBoosters();
    player = Arena().player;
    if (player) player->OnGrow().Add(this, &Boosters::SetNewScale);
    if (auto* t = notificationText.Get()) localize = t->GetComponent<sf::Localize>();
    // Each of these calls also switches off the shared bar, so the match starts with the bar and
    // the three panels hidden.
    DeactivateSpeedBooster();
    DeactivateDoubleBooster();
    DeactivateImmunityBooster();
}

// Undoes the two subscriptions of OnStart, so that neither event calls into a destroyed manager.
// The handles are tested because the player may be gone first.
void Boosters::OnDestroy() {
    if (boosterCollider) boosterCollider->GetBooster.Remove(this, &Boosters::BoosterAnimationText);
    if (player) player->OnGrow().Remove(this, &Boosters::SetNewScale);
}

bool Boosters::Unlocked(const Booster& kind) const {
    if (testEditorData && testEditorData->UnlockAllBoosters) return true;
    return star && star->CurrentLevel >= kind.RankUnlockBooster;
}

void Boosters::CreateBoosters() {
    // The placement points in a random order: each gets a random key and they are sorted by it.
    std::vector<std::pair<float, sf::Transform*>> points;
    // A child already in the list is left out, so one point can't take two boosters.
    for (auto* child : transform().Children())
        if (std::none_of(points.begin(), points.end(), [child](auto& p) { return p.second == child; }))
            points.push_back({engine().random().Value(), child});
    std::stable_sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // More boosters than points would place two on one point: the points limit them.
    const int n = std::min(count, static_cast<int>(points.size()));
    // A point is used up by its index, so a pass that places nothing leaves its point empty and
    // the match gets fewer than n boosters.
    for (int i = 0; i < n; ++i) {
        size_t kind = static_cast<size_t>(engine().random().Range(0, static_cast<int>(BoostersList.size())));
        // A locked kind falls back to entry 0, which makes that entry more frequent: with three
        // entries and only the last one locked, two of the three indices end at entry 0.
        if (!Unlocked(BoostersList[kind])) kind = 0;
        const auto& prefabs = BoostersList[kind].Prefabs;
        if (prefabs.empty()) continue;
        const auto& name = prefabs[static_cast<size_t>(engine().random().Range(0, static_cast<int>(prefabs.size())))];
        sf::GameObject* model = engine().Instantiate(name, points[static_cast<size_t>(i)].second);
        // The model's first child is kept, not the model itself. SetNewScale moves and scales that
        // child, while the root stays on its placement point.
        if (model && !model->transform().Children().empty())
            boostersListTransform.emplace_back(model->transform().Children().front()->gameObject());
    }
}

// The prefab name only has to occur somewhere in the object's name, so an added suffix does no
// harm. The first match in list order wins, which matters if one kind's prefab name contains
// another's.
const Booster* Boosters::KindOf(const std::string& objectName) const {
    for (auto& kind : BoostersList)
        if (!kind.Prefabs.empty() && objectName.find(kind.Prefabs.front()) != std::string::npos) return &kind;
    return nullptr;
}

// Sizes come from the scale table by player level, held within the table's ends. With scale {1,
// 1.5, 2.5} and level 2, now is 2.5 and before is 1.5, so the height is 1 + 2.5 - 1.5 = 2. At
// level 0 both values are the same entry and the height is 1.
void Boosters::SetNewScale() {
    if (scale.empty() || !player) return;
    const int last = static_cast<int>(scale.size()) - 1;
    const int level = std::clamp(player->Level(), 0, last);
    const float now = scale[static_cast<size_t>(level)];
    const float before = scale[static_cast<size_t>(std::max(level - 1, 0))];
    for (auto& h : boostersListTransform) {
        auto* obj = h.Get();
        // Entries are not removed from the list, so a model that no longer exists is skipped here.
        if (!obj) continue;
        sf::Transform* t = &obj->transform();
        t->localScale = {now, now, now};
        t->localPosition = {0, 1 + now - before, 0};
    }
}

void Boosters::BoosterAnimationText(int index) {
    if (index < 0 || index >= static_cast<int>(BoostersList.size())) return;
    // The text is set before the checks below, so it changes even when the bar is not played.
    if (auto* t = notificationText.Get()) t->text = BoostersList[static_cast<size_t>(index)].Notification;
    auto* clock = timerManager.Get();
    auto* bar = notificationPanel.Get();
    auto* tweens = engine().Get<sf::Tweens>();
    if ((clock && clock->TimeIsRunningOut()) || !bar || !tweens) return;
    bar->transform().localScale = {1, 0, 1};
    // A pick-up during a running notification ends the old sequence first; otherwise two sequences
    // would drive the same bar's scale.
    if (sequence) sequence->Kill();
    sequence = tweens->NewSequence();
    // With duration 3 the bar takes 3 seconds to open, 3 to hold and 3 to close, 9 in all.
    sequence->Append(sf::DoScaleY(bar->transform(), 1, duration))
        .AppendInterval(duration)
        .Append(sf::DoScaleY(bar->transform(), 0, duration))
        .SetLink(*this);
}

// Opens the bar and one kind's panel and returns that panel's text, or null if there is none, so
// the caller must test it before writing.
sf::Text* Boosters::Activate(const sf::Handle<sf::GameObject>& panel, const sf::Handle<sf::Text>& text,
                             const char* term) {
    if (auto* bar = notificationPanel.Get()) bar->SetActive(true);
    GlobalFunctions::SetTerm(localize.Get(), term);
    if (auto* p = panel.Get()) p->SetActive(true);
    return text.Get();
}

// The bar belongs to all kinds together, so it goes off here whichever kind opened it; the next
// Activate switches it on again.
void Boosters::Deactivate(const sf::Handle<sf::GameObject>& panel) {
    if (auto* bar = notificationPanel.Get()) bar->SetActive(false);
    if (auto* p = panel.Get()) p->SetActive(false);
}

sf::Text* Boosters::ActivateSpeedBooster() { return Activate(speedBoosterPanel, speedBoosterText, SpeedTerm); }
sf::Text* Boosters::ActivateDoubleBooster() { return Activate(doubleBoosterPanel, doubleBoosterText, DoubleTerm); }
sf::Text* Boosters::ActivateImmunityBooster() {
    return Activate(immunityBoosterPanel, immunityBoosterText, ImmunityTerm);
}
void Boosters::DeactivateSpeedBooster() { Deactivate(speedBoosterPanel); }
void Boosters::DeactivateDoubleBooster() { Deactivate(doubleBoosterPanel); }
void Boosters::DeactivateImmunityBooster() { Deactivate(immunityBoosterPanel); }

void Boosters::Update() {
    auto* clock = timerManager.Get();
    auto* manager = gameManager.Get();
    const bool over = manager && (manager->State() == GameState::Win || manager->State() == GameState::Lose);
    // A missing clock or manager counts as a match still going on, and a paused match is not over
    // either.
    if (!(clock && clock->TimeIsRunningOut()) && !over) return;
    if (auto* bar = notificationPanel.Get()) {
        bar->transform().localScale = {0, 0, 0};
        bar->SetActive(false);
    }
    // The panels are only scaled to zero. Whether they are active stays the business of Activate
    // and Deactivate, and a panel activated this late is still flattened by the next Update.
    for (auto* p : {&speedBoosterPanel, &immunityBoosterPanel, &doubleBoosterPanel}) SetScale(*p, {0, 0, 0});
}

}  // namespace skyfang
