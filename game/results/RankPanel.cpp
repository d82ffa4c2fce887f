/*
 * Runs the rank screen, a row of pages that scrolls sideways. OnStart loads the settings, has each
 * page filled and selects the player's shown rank; arrows, swipes and Open then go through MoveTo,
 * which limits the index, lights its dot and starts a routine that eases the scroll there. The
 * subscriptions list holds the click and drag callbacks until OnDestroy.
 */
#include "game/results/RankPanel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/save/DataSaver.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/StarSettings.hpp"
#include "game/results/RankRules.hpp"

namespace skyfang {

void RankPanel::OnStart() {
    // Must come before CreateRankInfo, which reads the settings through this pointer.
    starSettings = &engine().resources().Load<StarSettings>(StarSettings::Resource);
    if (auto* b = openPanelButton.Get()) subscriptions.push_back(b->onClick.Subscribe([this] { Open(); }));
    CreateRankInfo();
    auto* saver = DataSaver::Instance(engine());
    const int r = saver ? RankRules::ShownRank(saver->Saver.Star, *starSettings) : 0;
    if (auto* loc = rankNameBttn.Get()) loc->SetTerm(sf::Format("Rank{0}", r + 1));
    if (auto* img = rankNameImg.Get(); img && r < static_cast<int>(starSettings->RankIcon.size()))
        if (auto* g = engine().Get<sf::Graphics>()) img->sprite = g->Sprites().Find(starSettings->RankIcon[static_cast<size_t>(r)]);
    // Set after CreateRankInfo, which lights dot 0. Nothing scrolls yet; Open sets the position.
    index = r;
    SwipePointIsEnable(index);
    if (auto* s = scrollRect.Get()) {
        // The end of the drag is judged by its last movement, so each step overwrites the one
        // before.
        subscriptions.push_back(s->onDrag.Subscribe([this](const sf::PointerEvent& e) { lastDragX = e.delta.x; }));
        subscriptions.push_back(s->onEndDrag.Subscribe([this](const sf::PointerEvent&) {
            int next = index;
            // A last step of -12 goes to the next page and 12 to the previous one; from -9 to 9
            // the current page is centred again.
            if (std::abs(lastDragX) > 9) next = lastDragX < 0 ? index + 1 : index - 1;
            MoveTo(next);
        }));
    }
}

void RankPanel::OnDestroy() { subscriptions.clear(); }

void RankPanel::CreateRankInfo() {
    // Pages exist only where there are both settings and a wired handle.
    const int pages = std::min(RankRules::Pages(*starSettings), static_cast<int>(rankInfo.size()));
    for (int i = 0; i < pages; ++i) {
        auto* page = rankInfo[static_cast<size_t>(i)].Get();
        if (!page) continue;
        // A page without a threshold of its own is laid out for 0.
        const int threshold = i < static_cast<int>(starSettings->RankCount.size()) ? starSettings->RankCount[static_cast<size_t>(i)] : 0;
        const auto layout = RankRules::LayoutOf(threshold);
        page->CreateRankInfo(i, layout.spacing, layout.count, unlocks);
        if (auto* left = page->ArrowLeft.Get()) {
            left->gameObject().SetActive(i > 0);
            // The callback reads index when clicked, not the i of this loop, so it moves from the
            // page then selected.
            subscriptions.push_back(left->onClick.Subscribe([this] { MoveTo(index - 1); }));
        }
        if (auto* right = page->ArrowRight.Get()) {
            right->gameObject().SetActive(i < pages - 1);
            subscriptions.push_back(right->onClick.Subscribe([this] { MoveTo(index + 1); }));
        }
    }
    SwipePointIsEnable(0);
}

void RankPanel::SwipePointIsEnable(int i) {
    for (size_t k = 0; k < swipes.size(); ++k)
        if (auto* on = swipes[k].Get()) on->SetActive(static_cast<int>(k) == i);
}

float RankPanel::PositionOf(int i) const {
    // Five pages sit at 0, 0.25, 0.5, 0.75 and 1.
    const int pages = static_cast<int>(rankInfo.size());
    // One page has nowhere to scroll.
    return pages > 1 ? static_cast<float>(i) / static_cast<float>(pages - 1) : 0.0f;
}

void RankPanel::MoveTo(int i) {
    // The inner max keeps the upper bound at 0 when there are no pages, since clamp needs its
    // bounds in order.
    index = std::clamp(i, 0, std::max(static_cast<int>(rankInfo.size()) - 1, 0));
    SwipePointIsEnable(index);
    // A centring still under way would pull the scroll towards its old page against the new one.
    StopRoutine(centering);
    centering = StartRoutine(CenterToItem(index));
}

void RankPanel::Open() {
    auto* saver = DataSaver::Instance(engine());
    // The settings are null until OnStart has run; rank 0 is used then.
    const int r = saver && starSettings ? RankRules::ShownRank(saver->Saver.Star, *starSettings) : 0;
    if (auto* p = panel.Get()) p->Open();
    // Jumps straight to the rank's page, so the routine MoveTo starts has no distance left to
    // cover.
    if (auto* s = scrollRect.Get()) s->SetHorizontalNormalizedPosition(PositionOf(r));
    MoveTo(r);
}

sf::Routine RankPanel::CenterToItem(int i) {
    const float target = PositionOf(i);
    // Each frame blends from the position reached so far, not from the start, by a share that
    // grows with t: at 0.15 seconds it covers half of what remains.
    for (float t = 0; t < 0.3f; t += engine().time().deltaTime) {
        if (auto* s = scrollRect.Get())
            s->SetHorizontalNormalizedPosition(std::lerp(s->HorizontalNormalizedPosition(), target, t / 0.3f));
        co_await sf::NextFrame();
    }
    // The loop leaves before its share reaches 1, so the exact position is set here.
    if (auto* s = scrollRect.Get()) s->SetHorizontalNormalizedPosition(target);
}

}  // namespace skyfang
