#pragma once
// The arena's boosters and kill feed: the booster kinds, placement points, count and
// per-level scale read from "Maps/Boosters/<map>" (assets/Maps/Boosters/<map>.json),
// the booster models and pick-up effect (templates "BoosterSpeed", "BoosterDouble",
// "BoosterImmunity", "BoosterPickupEffect"), the player's booster trigger, and a canvas
// with the notification bar, the three countdown panels and the kill notice.
#include <string>

namespace sf { class Scene; }

namespace skyfang {

class Player;

void BuildArenaBoosters(sf::Scene& scene, const std::string& mapName, Player* player);

}  // namespace skyfang
