#pragma once
// What the fuzz targets share: the shipped save key, and a check that stops the run
// (libFuzzer keeps the input as a crash) when a promise does not hold.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Resources.hpp"
#include "game/config/SaveSettings.hpp"

namespace sffuzz {

inline const std::string& SaveKey() {
    static const std::string key = [] {
        sf::Resources resources(sf::Resources::FindRoot());
        return resources.Load<skyfang::SaveSettings>(skyfang::SaveSettings::Resource).saveKey;
    }();
    return key;
}

#define SFFUZZ_CHECK(cond)                                                                   \
    do {                                                                                     \
        if (!(cond)) {                                                                       \
            std::fprintf(stderr, "%s:%d: promise broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

}  // namespace sffuzz
