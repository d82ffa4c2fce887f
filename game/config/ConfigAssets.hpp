#pragma once
// Loads every configuration record and text resource the game ships with, so that a
// bad or missing field stops start-up at once (sf::AssetError naming file and field)
// instead of surfacing in the middle of a match.
namespace sf { class Resources; }

namespace skyfang {

class ConfigAssets {
public:
    static constexpr const char* LoginsResource = "Logins 1";
    static void LoadAll(sf::Resources& resources);
};

}  // namespace skyfang
