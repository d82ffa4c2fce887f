#pragma once
// "MergeLogo" (build index 2): the logo scene the first accepted start passes through;
// its logn sends the player straight into the first arena match.
namespace sf { class Scene; }

namespace skyfang {

void BuildMergeLogoScene(sf::Scene& scene);

}  // namespace skyfang
