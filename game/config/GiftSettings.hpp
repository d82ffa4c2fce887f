#pragma once
// "Static/GiftSettings".
#include "engine/core/AssetReader.hpp"

namespace skyfang {

struct GiftSettings {
    static constexpr const char* Resource = "Static/GiftSettings";

    int MinLevel = 5;        // a gift holds a dragon this many levels below the highest
    float Interval = 3.0f;   // seconds between automatic gifts
    int GiftCount = 5;       // gifts placed when the gift reward is claimed

    void Read(sf::AssetReader& r);
};

}  // namespace skyfang
