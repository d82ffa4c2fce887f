#pragma once
// How a picture looks to a player with a red-green colour deficiency: the colour
// matrices of Machado, Oliveira and Fernandes (2009, full severity), applied in linear
// light to every pixel of a PNG. Used to check that the arena's marks still tell apart.
#include <filesystem>
#include <string>

namespace skyfangsim {

// kind: "deuteranopia" or "protanopia". False with why when it cannot.
bool SimulateColourBlindness(const std::string& kind, const std::filesystem::path& in,
                             const std::filesystem::path& out, std::string& why);

}  // namespace skyfangsim
