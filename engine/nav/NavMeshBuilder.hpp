#pragma once
// Recast build of a single-tile Detour nav mesh from a NavMeshInput. Internal to
// the nav room.
#include "engine/nav/NavMeshInput.hpp"

class dtNavMesh;

namespace sf {

// A ready nav mesh (free it with dtFreeNavMesh). Throws NavMeshError naming the
// map when the input is degenerate or leaves nothing walkable.
dtNavMesh* BuildNavMesh(const NavMeshInput& input);

}  // namespace sf
