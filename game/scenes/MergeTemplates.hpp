#pragma once
// The hangar's object templates, registered by name at start-up:
//   "MergeDragon"   a dragon on the field: Merge, a trigger and a kinematic body, the
//                   level badge (first text) and the coin label; the hangar controller
//                   adds the level's model (SkinsController.Skins) as a child
//   "CellSelected"  a cell's highlight marker (gold sparks over a bright plate)
//   "PsStart"       the sparkle a new dragon appears with
//   "PsGrow"        the burst where a merged dragon appears
//   "HangarCell"    a scene cell: its idle marker (soft motes over a plate)
namespace sf { class Engine; }

namespace skyfang {

inline constexpr const char* MergeDragonTemplate = "MergeDragon";
inline constexpr const char* HangarCellTemplate = "HangarCell";

void RegisterMergeTemplates(sf::Engine& engine);

}  // namespace skyfang
