#include "game/results/StarController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTweens.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/save/DataSaver.hpp"
#include "game/config/StarSettings.hpp"
#include "game/services/AnalyticsEvents.hpp"

namespace skyfang {

namespace {
void Show(const sf::Handle<sf::GameObject>& obj, bool active) {
    if (auto* o = obj.Get()) o->SetActive(active);
}
void SetText(const sf::Handle<sf::Text>& t, std::string text) {
    if (auto* label = t.Get()) label->text = std::move(text);
}
}  // namespace

void StarController::OnStart() {
    if (auto* saver = DataSaver::Instance(engine())) star = &saver->Saver.Star;
    leaderboard = Arena().board;
    starSettings = &engine().resources().Load<StarSettings>(StarSettings::Resource);
    if (leaderboard) leaderboard->ShowStarPanel.Add(this, &StarController::SetStar);
}

void StarController::OnDestroy() {
    if (leaderboard) leaderboard->ShowStarPanel.Remove(this, &StarController::SetStar);
}

// RankCount of a level, clamped to the table (a damaged save may hold a level past it).
int StarController::Threshold(int level) const {
    const auto& table = starSettings->RankCount;
    if (table.empty()) return 0;
    return table[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

void StarController::SetStar(GameState gameState) {
    if (!star || !starSettings) return;
    if (gameState != GameState::Win && gameState != GameState::Lose) return;
    const bool win = gameState == GameState::Win;
    UpdStar(win ? starSettings->StarWin : starSettings->StarLose);
    Show(win ? winPanel : losePanel, true);
    closeAction = gameState;
    if (auto* b = closeStarPanelBttn.Get()) {
        if (win) b->onClick.Subscribe(*this, [this] { WinClose(); });
        else b->onClick.Subscribe(*this, [this] { LoseClose(); });
    }
}

void StarController::WinClose() {
    if (auto* saver = DataSaver::Instance(engine())) saver->Saver.IsFirstGameStart = false;
    Show(starPanel, false);
    Show(moneyPanel, true);
}

void StarController::LoseClose() {
    Show(starPanel, false);
    auto* saver = DataSaver::Instance(engine());
    if (saver && saver->Saver.IsFirstGameStart) {
        // The first match ever gets the coin offer even when it was lost.
        Show(moneyPanel, true);
        saver->Saver.IsFirstGameStart = false;
        return;
    }
    for (auto* h : {&losePanel, &winPanel, &starPanel, &moneyPanel}) Show(*h, false);
    if (auto* manager = Arena().manager.Get()) manager->MainMenu();
}

void StarController::UpdStar(int starCount) {
    const int level0 = star->CurrentLevel;
    SetText(count, sf::Format("+{0}", starCount));
    SetText(totalCountText, sf::Format("{0}", star->CurrentStar));
    SetMedal();
    star->CurrentStar = sf::SaturatingAdd(star->CurrentStar, starCount);
    if (auto* saver = DataSaver::Instance(engine())) saver->Saver.TaskData.RankAchievement = star->CurrentStar;
    const int last = static_cast<int>(starSettings->RankCount.size()) - 1;
    if (Threshold(star->CurrentLevel) == 0) {
        if (auto* b = bar.Get()) b->fillAmount = 0;
        StartRoutine(FadeTo(static_cast<float>(starCount), 0));
        if (star->CurrentLevel < last) {
            star->CurrentLevel = sf::SaturatingAdd(star->CurrentLevel, 1);
            AnalyticsEvents::RankUp(engine(), star->CurrentLevel);
        }
    }
    StartRoutine(FadeToZeroLevel(level0, static_cast<float>(starCount), level0 == 0 ? duration : 0));
    // The rises of this result are decided by now: the panel opens on the threshold the
    // bar is heading for, never on the label's empty "0".
    SetText(levelCountText, sf::Format("{0}", Threshold(star->CurrentLevel)));
    Show(starPanel, true);
}

float StarController::Delta() {
    const int level = std::max(star->CurrentLevel, 1);
    totalDelta = static_cast<float>(Threshold(level) - Threshold(level - 1));
    starDelta = static_cast<float>(star->CurrentStar - Threshold(level - 1));
    // Two equal thresholds leave no span to divide: the level counts as full.
    if (totalDelta <= 0) return starDelta >= 0 ? 1.0f : 0.0f;
    return starDelta / totalDelta;
}

sf::Routine StarController::FadeToZeroLevel(int level, float aValue, float time) {
    co_await sf::Wait(time);
    Delta();
    if (auto* b = bar.Get()) b->fillAmount = totalDelta > 0 ? std::max((starDelta - aValue) / totalDelta, 0.0f) : 0;
    float target = Delta();
    // A fresh save rises two levels at once and may then hold fewer stars than the
    // level's own threshold: its progress is empty, not the fraction of a negative number.
    if (level == 0) target = target < 0 ? 0 : target - std::floor(target);
    StartRoutine(FadeTo(target, level == 0 ? duration : 0));
}

void StarController::RaiseLevel() {
    const int last = static_cast<int>(starSettings->RankCount.size()) - 1;
    if (star->CurrentLevel < last && star->CurrentStar >= Threshold(star->CurrentLevel)) {
        star->CurrentLevel = sf::SaturatingAdd(star->CurrentLevel, 1);
        AnalyticsEvents::RankUp(engine(), star->CurrentLevel);
    }
}

sf::Routine StarController::FadeTo(float aValue, float time) {
    RaiseLevel();
    co_await sf::Wait(time);
    auto* b = bar.Get();
    if (!b) {
        FadeDone(aValue);
        co_return;
    }
    sf::Handle<StarController> self = *this;
    sf::DoFillAmount(*b, aValue, duration).OnComplete([self, aValue] {
        if (auto* c = self.Get()) c->FadeDone(aValue);
    });
}

void StarController::FadeDone(float aValue) {
    if (aValue >= 1) {
        if (auto* b = bar.Get()) {
            b->fillAmount = 0;
            // Fewer stars than the new level's own threshold is empty progress, as in
            // FadeToZeroLevel: the fraction of a negative number would bounce the bar up.
            const float d = Delta();
            sf::DoFillAmount(*b, d < 0 ? 0.0f : d - std::floor(d), duration);
        }
        OnUpdRank.Raise();
    }
    SetText(totalCountText, sf::Format("{0}", star->CurrentStar));
    SetText(levelCountText, sf::Format("{0}", Threshold(star->CurrentLevel)));
    SetMedal();
    OnUpdStar.Raise();
}

void StarController::SetMedal() {
    auto* img = rankImg.Get();
    auto* graphics = engine().Get<sf::Graphics>();
    const auto& icons = starSettings->RankIcon;
    if (!img || !graphics || icons.empty()) return;
    const int lastIcon = static_cast<int>(icons.size()) - 1;
    int index = std::max(star->CurrentLevel - 1, 0);
    if (!starSettings->RankCount.empty() && star->CurrentStar >= starSettings->RankCount.back()) index = star->CurrentLevel;
    img->sprite = graphics->Sprites().Find(icons[static_cast<size_t>(std::clamp(index, 0, lastIcon))]);
}

}  // namespace skyfang
