/*
 * Sends analytics events through the `ev` functions in a headless game and reads the resulting
 * file back as JSON. The first test compares that file with the catalogue in both directions, the
 * second checks how scene indices map to names and numbers, and the third starts the game twice on
 * one data folder. The events must be sent, or the game closed, before the file is read.
 */
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/services/AnalyticsEvents.hpp"
#include "support/HeadlessGame.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace skyfang;
namespace ev = skyfang::AnalyticsEvents;

// Parses one JSON document per line. A file that cannot be opened gives an empty list, while a
// malformed line makes parse throw and so fails the calling test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Every sender goes through the catalogue: the file holds exactly its keys and types.
TEST(AnalyticsCatalogue, TheFileHoldsTheCataloguesKeysAndTypes) {
    sftest::HeadlessGame game;
    sf::Engine& e = game.engine();
    ev::Technical(e, 1);
    ev::Tutorial(e, 3, "done", "skip");
    ev::LevelStart(e, {SceneOrder::Farm, 4});
    ev::LevelFinish(e, {SceneOrder::Farm, 4}, 37, "lose");
    ev::RankUp(e, 2);
    ev::SkinUnlock(e, 5);
    ev::Achievements(e, true, 3);
    ev::Achievements(e, false, 9);
    ev::WheelUnlock(e);
    ev::WheelUnlockDiamonds(e);
    ev::WheelUnlockReward(e);
    ev::VideoAdsWatch(e, "spin", false);
    ev::RateUs(e, 4);
    ASSERT_TRUE(e.Get<sf::Analytics>()->SendEventsImmediately());

    std::set<std::string> seen;
    for (auto& line : Lines(game.DataDir() / sf::Analytics::FileName)) {
        const std::string name = line["event"];
        seen.insert(name);
        const ev::EventEntry* entry = ev::Find(name);
        ASSERT_NE(entry, nullptr) << name;
        // An event without parameters may leave the key out; it then counts as an empty object of
        // size 0.
        const auto& params = line.contains("params") ? line["params"] : nlohmann::json::object();
        // These two are held to one parameter each instead of the catalogue's list. The tutorial's
        // key is built from its arguments: step 3 and "done" give step3_done, checked further
        // down.
        if (name == "tutorial" || name == "achivements") {
            EXPECT_EQ(params.size(), 1u) << name;
            continue;
        }
        // Equal counts plus the presence of each listed key leave no room for an extra one.
        EXPECT_EQ(params.size(), entry->params.size()) << name;
        for (auto& p : entry->params) {
            ASSERT_TRUE(params.contains(p.key)) << name << " lacks " << p.key;
            EXPECT_EQ(params[p.key].is_number_integer(), p.type == ev::ValueType::Int) << name << "." << p.key;
        }
    }
    // The other direction: a new catalogue entry fails here until a call that sends it is added
    // above.
    for (auto& entry : ev::Catalogue()) EXPECT_TRUE(seen.count(entry.name)) << entry.name << " has no sender";

    auto lines = Lines(game.DataDir() / sf::Analytics::FileName);
    // Returns the first match. A missing event gives a null value, on which the lookups below
    // yield null and fail the comparison.
    auto find = [&](const std::string& n) {
        for (auto& l : lines)
            if (l["event"] == n) return l["params"];
        return nlohmann::json();
    };
    EXPECT_EQ(find("tutorial"), nlohmann::json({{"step3_done", "skip"}}));
    EXPECT_EQ(find("level_finish")["level_name"], "farm");
    EXPECT_EQ(find("level_finish")["level_number"], 2) << "the catalogue's map number, not the build index";
    EXPECT_EQ(find("level_finish")["time"], 37);
    EXPECT_EQ(find("skin_unlock")["skin_name"], "dragon5");
    EXPECT_EQ(find("video_ads_watch")["placement"], "reward_spin");
    EXPECT_EQ(find("video_ads_watch")["connection"], 0);
}

TEST(AnalyticsCatalogue, MapNamesOfTheArenaBuildIndices) {
    const std::pair<int, const char*> cases[] = {{SceneOrder::Beach, "beach"}, {SceneOrder::Farm, "farm"},
                                                 {SceneOrder::Japan, "japan"}, {SceneOrder::Merge, ""},
                                                 {SceneOrder::Consent, ""},    {99, ""}};
    for (auto& [index, name] : cases) EXPECT_EQ(ev::MapName(index), name) << index;
    // Survival has a number but no name, so one cannot be derived from the other.
    const std::tuple<int, int, const char*> levels[] = {{SceneOrder::Beach, 1, "beach"},
                                                         {SceneOrder::Farm, 2, "farm"},
                                                         {SceneOrder::Japan, 3, "japan"},
                                                         {SceneOrder::Survival, 4, ""}};
    for (auto& [index, number, name] : levels) {
        EXPECT_EQ(ev::LevelNumber(index), number) << index;
        EXPECT_EQ(ev::MapName(index), name) << index;
    }
}

TEST(AnalyticsCatalogue, TechnicalIsReportedAtStartWithTheFirstStartFlag) {
    // Declared outside the loop so the second run starts on the files of the first. Each game is
    // destroyed at the end of its pass, which saves FirstStart = 0 before the second begins.
    sftest::TempDir dir;
    for (int run = 0; run < 2; ++run) {
        sftest::HeadlessGame game{{.dataDir = dir.Path()}};
        game.LoadScene(SceneOrder::Consent);
        game.Step(2);
        // As the first arena match does when its result panels start.
        if (run == 0) DataSaver::Instance(game.engine())->Saver.FirstStart = 0;
    }
    // Read after both runs, the file holds one technical event from each: 1, then 0.
    auto lines = Lines(dir.Path() / sf::Analytics::FileName);
    std::vector<int> firstStart;
    for (auto& l : lines)
        if (l["event"] == "technical") firstStart.push_back(l["params"]["first_start"]);
    EXPECT_EQ(firstStart, (std::vector<int>{1, 0}));
}

}  // namespace
