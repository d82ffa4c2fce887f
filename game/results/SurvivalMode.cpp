/*
 * Decides at start whether the hangar's survival button is hidden, locked or open, and acts on
 * that decision at each press. OnStart checks the scene, compares the saved rank level with
 * minRankLevel, subscribes Press and fills the two labels. Press then relies on the stored
 * unlocked flag, so a level gained later counts from the next OnStart.
 */
#include "game/results/SurvivalMode.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/i18n/Localize.hpp"
#include "game/config/StarSettings.hpp"
#include "game/results/RankRules.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/SurvivalRun.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/save/DataSaver.hpp"
#include "game/windows/Loader.hpp"
#include "game/foundation/SceneOrder.hpp"

namespace skyfang {

bool SurvivalMode::SceneIsSurvival() const {
    // The index must be both listed as survival and registered with the engine; either test alone
    // could offer a button that loads nothing.
    return SceneOrder::IsSurvival(sceneSurvivalMode) && engine().scenes().Find(sceneSurvivalMode) != nullptr;
}

void SurvivalMode::OnStart() {
    auto* saver = DataSaver::Instance(engine());
    if (saver) star = &saver->Saver.Star;
    auto* button = survivalModeButton.Get();
    if (!button) return;
    if (!SceneIsSurvival()) {
        sf::Log::Warn("survival: build index {} is no survival scene; the button stays hidden", sceneSurvivalMode);
        button->gameObject().SetActive(false);
        return;
    }
    // Without a save there is no star record, and the mode stays locked.
    unlocked = star && star->CurrentLevel >= minRankLevel;
    click = button->onClick.Subscribe([this] { Press(); });
    if (auto* t = bestText.Get()) {
        const float best = SurvivalRun::BestSeconds(engine());
        t->gameObject().SetActive(best > 0);
        auto* loc = t->gameObject().GetComponent<sf::Localize>();
        if (best > 0 && loc) loc->SetTerm("Survival best", {TimerManager::Format(best)});
    }
    if (auto* r = reachText.Get()) {
        r->gameObject().SetActive(!unlocked);
        if (auto* loc = r->gameObject().GetComponent<sf::Localize>())
            loc->SetTerm("Survival reach", {sf::TermArg::Term(RankTerm())});
    }
}

std::string SurvivalMode::RankTerm() const {
    const auto& stars = engine().resources().Load<StarSettings>(StarSettings::Resource);
    // Pages count from 0 and terms from 1: level 3 is page 2, hence "Rank3" when the table has
    // that many pages.
    return "Rank" + std::to_string(RankRules::PageOfLevel(minRankLevel, stars) + 1);
}

void SurvivalMode::OnDestroy() { click.Reset(); }

void SurvivalMode::Press() {
    if (!unlocked) {
        if (ReachGold.HasSubscribers()) ReachGold.Raise(InfoKind::Reach);
        return;
    }
    // A press while the survival scene is already active must not restart it.
    if (engine().scenes().ActiveBuildIndex() == sceneSurvivalMode) return;
    // The Loader is preferred; without one the scene is loaded directly by its index.
    if (auto* loader = Loader::Of(engine())) loader->LoadScene(std::string(SceneOrder::NameOf(sceneSurvivalMode)));
    else engine().scenes().LoadScene(sceneSurvivalMode);
}

}  // namespace skyfang
