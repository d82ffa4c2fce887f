#pragma once
// An arena map as data: assets/Maps/<name>.json, read strictly. A missing field, a
// wrong type, a number of edible groups other than ten or an empty spawn list names
// the map file and the field and throws sf::AssetError (the app exits 2). Template
// names are checked by the scene builder against the registered templates.
//
// World units: X/Z is the ground plane (Y up), the origin is the map's centre.
#include <string>
#include <vector>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Math.hpp"

namespace skyfang {

// The ground: a rectangle of size.x by size.y (world X by Z), drawn in color with
// stripes or patches of accent (pattern "stripes", "patches", "tiles" or "plain").
// Beyond it lies the border colour (water, fields ...).
struct MapGround {
    static constexpr float MinSize = 2;     // units on each side
    static constexpr float MaxSize = 1000;  // the nav mesh's cell budget holds about 1400
    sf::Vec2 size{100, 100};
    sf::Color color;
    sf::Color accent;
    sf::Color border;
    std::string pattern = "plain";
    void Read(const sf::AssetReader& r);
};

// Something dragons fly around: it blocks the nav mesh and is drawn. shape "box"
// (size = x, height, z; turned by yaw degrees) or "cylinder" (size.x = diameter,
// size.y = height).
struct MapObstacle {
    std::string shape = "box";
    sf::Vec3 position;
    sf::Vec3 size{1, 1, 1};
    float yaw = 0;
    sf::Color color;
    void Read(const sf::AssetReader& r);
};

// One edible object: a copy of a registered template.
struct MapObject {
    std::string templateName;
    sf::Vec3 position;
    float yaw = 0;
    float scale = 1;
    void Read(const sf::AssetReader& r);
};

// Edible group g (tag "0".."9"): its points per object and the level the car spawner
// compares with its minLevel. Group 0 holds the smallest things, group 9 the largest.
struct MapGroup {
    int Score = 1;
    int MinLevel = 0;
    std::vector<MapObject> objects;
    void Read(const sf::AssetReader& r);
};

struct MapLevel {
    int MaxScore = 10;
    float ScaleStep = 0.2f;
    void Read(const sf::AssetReader& r);
};

// A car path: points on the ground, run from the first to the last.
struct MapCarPath {
    std::vector<sf::Vec3> points;
    void Read(const sf::AssetReader& r);
};

struct MapCars {
    static constexpr int MaxCount = 1000;
    std::vector<std::string> templates;  // car templates, chosen uniformly
    float delay = 3;                     // seconds between launches
    float speed = 6;                     // along the path, units per second
    int count = 0;                       // cars made
    int minLevel = 5;                    // the cars' group
    std::vector<MapCarPath> paths;
    void Read(const sf::AssetReader& r);
};

struct MapBots {
    // Far above any map's (a match is tuned for about a dozen); more never finishes building.
    static constexpr int MaxCount = 100;
    int totalCount = 10;
    float percentWeakBotsDefault = 60;
    std::vector<float> percentWeakBotLevels;  // by arena-win count
    std::vector<float> speedWeakBots;         // by level
    std::vector<float> speedStrongBots;       // by level
    // Hunting (optional; the bot template's values when absent): the chance in percent
    // that a bigger bot hunts the player in range, the seconds of a hunt and of the
    // pause after it, and the range as a squared distance.
    float huntChance = 40;
    float huntDuration = 3;
    float huntDistance = 70;
    // Foraging (optional): how far a bot looks for the nearest food, in units, and the
    // seconds it goes for one object before it gives it up.
    float sightRadius = 12;
    float claimSeconds = 6;
    void Read(const sf::AssetReader& r);
};

struct MapPlayer {
    std::vector<float> speed;  // by level
    int levelVibration = 2;
    void Read(const sf::AssetReader& r);
};

// The camera's placement relative to the player at the start, its fixed rotation
// (pitch, yaw, roll in degrees), field of view, and the zoom step per level reached
// (entry k applies on reaching level k + 1).
struct MapCamera {
    sf::Vec3 offset{0.39f, 12.86f, -15.51f};
    sf::Vec3 rotation{40, 0, 0};
    float fieldOfView = 60;
    sf::Color background;
    std::vector<float> steps;
    void Read(const sf::AssetReader& r);
};

struct MapData {
    static constexpr size_t GroupCount = 10;

    std::string name;                       // "beach", "farm", "japan"
    int lengthSession = 60;                 // match seconds
    MapGround ground;
    std::vector<MapObstacle> obstacles;
    std::vector<sf::Vec3> spawnPointsPlayer;
    std::vector<sf::Vec3> spawnPoints;      // bots
    std::vector<MapLevel> levels;           // the last entry is the top level
    std::vector<float> Multiplayer;         // player pop-up factor by arena-win count
    MapBots bots;
    MapPlayer player;
    MapCamera camera;
    std::vector<MapGroup> groups;           // exactly GroupCount
    MapCars cars;

    void Read(const sf::AssetReader& r);
    size_t ObjectCount() const;
};

}  // namespace skyfang
