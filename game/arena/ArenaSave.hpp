#pragma once
// What the arena's dragons read from the save: the arena-win counter (Coins.Level),
// the dragon on the hangar's showcase (SkinsData.CurrentSkin) and the haptics switch.
// Without a save store (a bare test scene) the fresh record's values apply.
namespace sf { class Engine; }

namespace skyfang::ArenaSave {

int ArenaWins(sf::Engine& engine);
int CurrentSkin(sf::Engine& engine);
bool Haptic(sf::Engine& engine);

}  // namespace skyfang::ArenaSave
