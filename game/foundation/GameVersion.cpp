/*
 * Returns the version text the build passes in as SKYFANG_VERSION.
 */
#include "game/foundation/GameVersion.hpp"

namespace skyfang {

const char* GameVersion() { return SKYFANG_VERSION; }

}  // namespace skyfang
