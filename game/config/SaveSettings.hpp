#pragma once
// "Settings/Save": the save file's cipher key, a build setting kept out of the code.
#include <string>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct SaveSettings {
    static constexpr const char* Resource = "Settings/Save";

    std::string saveKey;  // exactly 32 ASCII characters (an AES-256 key)

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
