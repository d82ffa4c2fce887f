#pragma once
// The game's version, as the build names it (CMake's project version).
namespace skyfang {

const char* GameVersion();

}  // namespace skyfang
