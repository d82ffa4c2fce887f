#pragma once
// The survival scene: an arena map (SurvivalMap) built by the arena builder, with the
// survival rules (game/arena/SurvivalRun.hpp) in place of the match clock.
#include <string_view>

namespace sf { class Scene; }

namespace skyfang {

inline constexpr std::string_view SurvivalMap = "beach";

void BuildSurvivalScene(sf::Scene& scene);

}  // namespace skyfang
