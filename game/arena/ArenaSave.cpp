/*
 * Hands out single values of the save record, read anew at each call.
 */
#include "game/arena/ArenaSave.hpp"

#include "engine/core/Engine.hpp"
#include "game/save/DataSaver.hpp"

namespace skyfang::ArenaSave {
namespace {

const Data& Save(sf::Engine& engine) {
    // Static, so the returned reference stays valid after the call.
    static const Data fresh;
    auto* store = DataSaver::Instance(engine);
    return store ? store->Saver : fresh;
}

}  // namespace

int ArenaWins(sf::Engine& engine) { return Save(engine).CoinsData.Level; }
int CurrentSkin(sf::Engine& engine) { return Save(engine).SkinsData.CurrentSkin; }
bool Haptic(sf::Engine& engine) { return Save(engine).SettingsData.Haptic; }

}  // namespace skyfang::ArenaSave
