/*
 * Checks that the shipped maps load with sensible contents, and that damaged ones are refused with
 * a message naming the file and the field. BrokenMap copies the whole asset tree into a temporary
 * folder and edits one map in it. ReadError loads that copy directly, while the last two tests
 * point SKYFANG_ASSETS at it and run the whole program. That variable belongs to the process, so
 * those tests save it first and put it back before they check results.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/App.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Resources.hpp"
#include "game/arena/MapData.hpp"
#include "game/scenes/ArenaScene.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace skyfang;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

TEST(MapData, ShippedMapsReadWithTenGroupsAndHundredsOfObjects) {
    sf::Engine engine;
    for (const char* name : {"beach", "farm", "japan"}) {
        MapData map = LoadMapData(engine, name);
        EXPECT_EQ(map.name, name);
        // Stops the test when the count is wrong, because groups 5 and 9 are indexed below.
        ASSERT_EQ(map.groups.size(), MapData::GroupCount) << name;
        EXPECT_GE(map.ObjectCount(), 300u) << name;
        // Small things are the many, large ones the few.
        EXPECT_GT(map.groups[0].objects.size(), map.groups[9].objects.size()) << name;
        EXPECT_GE(map.groups[5].MinLevel, map.cars.minLevel) << name;
        EXPECT_GT(map.cars.count, 0) << name;
        EXPECT_FALSE(map.spawnPoints.empty());
        // A zoom step belongs to the move from one level to the next, so there is one fewer than
        // there are levels: four levels need three steps.
        EXPECT_EQ(map.camera.steps.size() + 1, map.levels.size()) << name;
    }
}

// The maps' hunting values reach every bot; a map without them keeps the template's.
TEST(MapData, HuntingValuesAreOptionalAndReachTheBots) {
    sf::Engine engine;
    const MapData beach = LoadMapData(engine, "beach");
    EXPECT_GT(beach.bots.huntChance, 0);
    EXPECT_LE(beach.bots.huntChance, 100);
    // A default-made MapBots holds the values used when a map gives none, and they are pinned here
    // as exact numbers.
    const MapBots defaults;
    EXPECT_EQ(defaults.huntChance, 40);
    EXPECT_EQ(defaults.huntDuration, 3);
    EXPECT_EQ(defaults.huntDistance, 70);
}

// A copy of the shipped assets whose beach map is changed by edit.
struct BrokenMap {
    // Must stay above root, whose initialiser uses it: members are built in the order they are
    // declared.
    sftest::TempDir dir;
    fs::path root = dir / "assets";
    explicit BrokenMap(const std::function<void(Json&)>& edit, const char* map = "beach") {
        // Everything is copied, not just the map, so the edited field is the only difference from
        // the shipped assets and those are never written to.
        fs::copy(sf::Resources::FindRoot(), root, fs::copy_options::recursive);
        const fs::path file = root / "Maps" / (std::string(map) + ".json");
        // The input stream is a temporary that closes at the end of this statement, before the
        // same file is opened again for writing.
        Json j = Json::parse(std::ifstream(file));
        edit(j);
        // This stream is a temporary too, so the text is flushed and the file closed by the time
        // the constructor returns.
        std::ofstream(file) << j.dump();
    }
};

// Returns "field: reason in file" for an AssetError and an empty string when the map loads. Any
// other exception passes through and fails the test. It always reads beach, so it suits a
// BrokenMap made with the default map name.
std::string ReadError(const fs::path& assets) {
    sf::Engine engine(sf::EngineConfig{.assetsDir = assets});
    try {
        LoadMapData(engine, "beach");
    } catch (const sf::AssetError& e) {
        return e.field + ": " + e.reason + " in " + e.file;
    }
    return "";
}

TEST(MapData, BadMapsNameTheFileAndField) {
    struct Case { const char* what; std::function<void(Json&)> edit; const char* field; };
    // Each edit leaves valid JSON and spoils one thing, and field is the path the error has to
    // mention. Indices count from 0, so groups[3] is the fourth group. 18446744073709551615 is the
    // largest unsigned 64-bit number, which an int cannot hold.
    const Case cases[] = {
        {"a missing group", [](Json& j) { j["groups"].erase(9); }, "groups"},
        {"an empty spawn list", [](Json& j) { j["spawnPoints"] = Json::array(); }, "spawnPoints"},
        {"an empty player spawn list", [](Json& j) { j["spawnPointsPlayer"] = Json::array(); }, "spawnPointsPlayer"},
        {"a group without objects field", [](Json& j) { j["groups"][3].erase("objects"); }, "groups[3].objects"},
        {"a wrong obstacle shape", [](Json& j) { j["obstacles"][0]["shape"] = "cone"; }, "obstacles[0].shape"},
        {"a car path of one point", [](Json& j) { j["cars"]["paths"][0]["points"] = Json::array({Json::array({0, 0, 0})}); },
         "cars.paths[0].points"},
        {"a car path point off the ground", [](Json& j) { j["cars"]["paths"][0]["points"][2] = Json::array({61, 0, 0}); },
         "cars.paths[0].points[2]"},
        // Once a crash in the nav mesh rasteriser.
        {"a ground smaller than a nav cell", [](Json& j) { j["ground"]["size"] = Json::array({0.01, 0.01}); }, "ground.size"},
        {"a ground too large for the nav mesh", [](Json& j) { j["ground"]["size"] = Json::array({1e6, 100}); },
         "ground.size"},
        // Counts that never finished building, or ran out of memory.
        {"thousands of bots", [](Json& j) { j["bots"]["totalCount"] = 5000; }, "bots.totalCount"},
        {"int-limit bots", [](Json& j) { j["bots"]["totalCount"] = 2147483647; }, "bots.totalCount"},
        {"a hundred thousand cars", [](Json& j) { j["cars"]["count"] = 100000; }, "cars.count"},
        {"a count above the int range", [](Json& j) { j["cars"]["count"] = 18446744073709551615ull; }, "cars.count"},
        {"a hunting chance above 100 %", [](Json& j) { j["bots"]["huntChance"] = 140; }, "bots.huntChance"},
        {"a hunt of no time", [](Json& j) { j["bots"]["huntDuration"] = 0; }, "bots.huntDuration"},
        {"a negative sight", [](Json& j) { j["bots"]["sightRadius"] = -1; }, "bots.sightRadius"},
        {"a claim of no time", [](Json& j) { j["bots"]["claimSeconds"] = 0; }, "bots.claimSeconds"},
    };
    for (auto& c : cases) {
        // A fresh copy for each case, so faults do not pile up and the reported field can only
        // come from this edit.
        BrokenMap map(c.edit);
        const std::string error = ReadError(map.root);
        // A map that loads by mistake gives an empty string, in which the field is not found, so a
        // missing refusal fails here as well.
        EXPECT_NE(error.find(c.field), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("beach.json"), std::string::npos) << c.what << ": " << error;
    }
}

// The whole program on a broken map: a clear message and exit status 2.
TEST(MapData, AppExitsTwoOnUnknownTemplate) {
    // The file still parses and the field is still a string; only the name matches no template.
    // The path in the message is that of the fifth object in the third group.
    BrokenMap map([](Json& j) { j["groups"][2]["objects"][4]["template"] = "NoSuchThing"; });
    const char* old = std::getenv("SKYFANG_ASSETS");
    // The text is copied before setenv, which may invalidate the pointer from getenv. After that,
    // old only tells whether the variable was set at all.
    const std::string saved = old ? old : "";
    setenv("SKYFANG_ASSETS", map.root.c_str(), 1);
    Options o;
    o.dataDir = map.dir / "data";
    o.headless = true;
    o.scene = "beach";
    o.frames = 5;
    testing::internal::CaptureStderr();
    const int status = skyfang::Run(o);
    const std::string err = testing::internal::GetCapturedStderr();
    // An unset variable is removed again rather than set to an empty string, which would be a
    // different state for later tests.
    if (old) setenv("SKYFANG_ASSETS", saved.c_str(), 1);
    else unsetenv("SKYFANG_ASSETS");
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("beach.json"), std::string::npos) << err;
    EXPECT_NE(err.find("groups[2].objects[4].template"), std::string::npos) << err;
}

// Every map is read at start-up: a broken farm map stops a run that starts in the
// hangar, before anything is played or written.
TEST(MapData, EveryMapIsCheckedAtStartUp) {
    // The fault is in farm while the options below name no scene, so only a check of all maps at
    // start-up can find it.
    BrokenMap map([](Json& j) { j["ground"]["size"] = Json::array({0.01, 0.01}); }, "farm");
    const fs::path shippedFarm = sf::Resources::FindRoot() / "Maps" / "farm.json";
    // A second fault, JSON cut off inside its array, is there from the start. The first run must
    // still report the farm map, and this one comes up only once that is mended.
    std::ofstream(map.root / "Maps" / "Boosters" / "japan.json") << R"({"count": 10, "points": [)";
    const char* old = std::getenv("SKYFANG_ASSETS");
    const std::string saved = old ? old : "";
    setenv("SKYFANG_ASSETS", map.root.c_str(), 1);
    Options o;
    o.dataDir = map.dir / "data";
    o.headless = true;
    o.frames = 5;
    testing::internal::CaptureStderr();
    const int status = skyfang::Run(o);
    const std::string err = testing::internal::GetCapturedStderr();
    // Mended farm: the booster map of japan is the next fault found.
    fs::copy_file(shippedFarm, map.root / "Maps" / "farm.json", fs::copy_options::overwrite_existing);
    testing::internal::CaptureStderr();
    // Uses the same options and data folder again, so SKYFANG_ASSETS has to keep pointing at the
    // copy until this run is over.
    const int again = skyfang::Run(o);
    const std::string err2 = testing::internal::GetCapturedStderr();
    if (old) setenv("SKYFANG_ASSETS", saved.c_str(), 1);
    else unsetenv("SKYFANG_ASSETS");
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("farm.json: ground.size"), std::string::npos) << err;
    // Looked at after both runs, so it shows that neither of them left a save file behind.
    EXPECT_FALSE(fs::exists(map.dir / "data" / "skyfangclash.json"));
    EXPECT_EQ(again, 2);
    EXPECT_NE(err2.find("Boosters/japan.json"), std::string::npos) << err2;
}

}  // namespace
