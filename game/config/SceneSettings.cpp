#include "game/config/SceneSettings.hpp"

namespace skyfang {

void SceneStruct::Read(sf::AssetReader& r) {
    r.Read("NumberScene", NumberScene);
    r.Read("Rank", Rank);
}

void SceneSettings::Read(sf::AssetReader& r) {
    r.Read("SceneList", SceneList);
    if (SceneList.empty()) r.Fail("SceneList", "needs at least one map");
    // The rotation counts open rows from the front, so it only works in ascending Rank.
    for (size_t i = 1; i < SceneList.size(); ++i)
        if (SceneList[i].Rank < SceneList[i - 1].Rank) r.Fail("SceneList", "must be in ascending Rank");
}

}  // namespace skyfang
