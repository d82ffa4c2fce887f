// The arena map reader, and the nav mesh of every map it accepts: a map either reads
// or throws AssetError naming the field, and an accepted map's ground always builds
// (or is refused with a NavMeshError), never crashes the rasteriser. The shipped maps
// are seeds (a small one among them, so the nav mesh is built too).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <recastnavigation/DetourNavMesh.h>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Resources.hpp"
#include "engine/nav/NavMeshBuilder.hpp"
#include "engine/nav/NavMeshError.hpp"
#include "engine/nav/NavMeshInput.hpp"
#include "game/arena/MapData.hpp"
#include "game/scenes/ArenaScene.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    skyfang::MapData map;
    try {
        sf::Resources::ReadJsonText(text, "map.json", [&](sf::AssetReader& r) { map.Read(r); });
    } catch (const sf::AssetError&) {
        return 0;
    }
    // A big ground takes a tenth of a second or more to build: small ones cover the
    // rasteriser's edge cases at a useful speed.
    if (map.ground.size.x > 40 || map.ground.size.y > 40) return 0;
    try {
        dtFreeNavMesh(sf::BuildNavMesh(skyfang::ArenaNavInput(map)));
    } catch (const sf::NavMeshError&) {
    }
    return 0;
}
