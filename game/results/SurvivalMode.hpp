#pragma once
// The hangar's survival button. Its action is chosen once, before the first frame,
// from the rank level of that moment: below minRankLevel a press raises
// ReachGold(Reach) (the info note says which rank opens survival) and the "reach"
// note under the button names that rank; at or above it a press loads the survival
// scene at once. The button is offered only when sceneSurvivalMode names a registered
// survival scene, so it can never load another scene. The label shows the best run
// kept in the preferences.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/InfoKind.hpp"

namespace sf {
class Button;
class Text;
}

namespace skyfang {

struct Star;

class SurvivalMode : public sf::Component {
public:
    int minRankLevel = 0;
    sf::Handle<sf::Button> survivalModeButton;
    sf::Handle<sf::Text> bestText;   // "Best mm:ss"; empty before the first run
    sf::Handle<sf::Text> reachText;  // the "reach" note under a locked button
    int sceneSurvivalMode = -1;      // build index of the survival scene

    sf::Event<InfoKind> ReachGold;

    bool Unlocked() const { return unlocked; }
    // The term of the rank that opens the mode ("Rank3"), as the rank screens name it.
    std::string RankTerm() const;
    // The press as chosen at start.
    void Press();

    void OnStart() override;
    void OnDestroy() override;

private:
    bool SceneIsSurvival() const;

    Star* star = nullptr;
    bool unlocked = false;
    sf::Subscription click;
};

}  // namespace skyfang
