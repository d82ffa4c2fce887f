#pragma once
// "Settings/Store": the game's store page, a build setting kept out of the code. The
// rate-us prompt opens it; only an http or https address is accepted.
#include <string>

#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct StoreSettings {
    static constexpr const char* Resource = "Settings/Store";

    std::string storeUrl;

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
