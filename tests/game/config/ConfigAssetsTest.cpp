/*
 * Loads the whole configuration twice over: once as shipped, to hold its numbers and names to what
 * the game relies on, and then from a scratch copy in which one field at a time is broken. The
 * first test reads tables through the same Resources object that LoadAll has been run on. The
 * second changes a file by plain text replacement, expects LoadAll to throw an AssetError that
 * names the file and the field, and puts the file back before the next case. Its search texts
 * therefore depend on the exact layout of the JSON files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/FileIO.hpp"
#include "engine/core/Resources.hpp"
#include "game/config/CellsSettings.hpp"
#include "game/config/CoinsTable.hpp"
#include "game/config/ConfigAssets.hpp"
#include "game/config/DragonNameTable.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/config/SceneSettings.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"
#include "game/config/TaskTable.hpp"
#include "game/config/TreasureTable.hpp"
#include "support/TempDir.hpp"

using namespace skyfang;
namespace fs = std::filesystem;

TEST(ConfigAssets, ShippedContentLoadsAndFitsTheGame) {
    sf::Resources r(sf::Resources::FindRoot());
    ASSERT_NO_THROW(ConfigAssets::LoadAll(r));
    const auto& skins = r.Load<SkinsTable>(SkinsTable::Resource);
    const auto& names = r.Load<DragonNameTable>(DragonNameTable::Resource);
    ASSERT_EQ(skins.Count(), 24);
    // The name-matching rules of the hangar and the arena need distinct, unambiguous names.
    for (int i = 0; i < skins.Count(); ++i) {
        // Row i of the name table must belong to skin i: the English name has to contain the
        // skin's own name, so the two tables must be reordered together.
        EXPECT_NE(names.Sheet1[i].NameEng.find(skins.Skins[i]), std::string::npos);
        for (int j = 0; j < skins.Count(); ++j) {
            if (i == j) continue;
            // Names are matched by substring, so skin j must not contain the icon or texture name
            // of a different skin i, or one lookup could fit two skins.
            EXPECT_EQ(skins.Skins[j].find(skins.DragonsIcon[i]), std::string::npos) << i << " " << j;
            EXPECT_EQ(skins.Skins[j].find(skins.DragonTextures[i]), std::string::npos) << i << " " << j;
        }
    }
    // The tutorial's 500 coins buy the first dragons.
    EXPECT_LE(skins.SkinPrices[0].StartingPricing * 3, 500);
    // Capped prices stay within the int price list.
    for (auto& p : skins.SkinPrices)
        EXPECT_LT(double(p.StartingPricing) * p.Multiplier * skins.MaxCoeffForSkinsPrices * p.Multiplier, 2147483647.0);
    const auto& cells = r.Load<CellsSettings>(CellsSettings::Resource);
    EXPECT_EQ(cells.NumberOfCells.front().CellsCount, 6);
    EXPECT_EQ(cells.NumberOfCells.back().CellsCount, 24);
    const auto& maps = r.Load<SceneSettings>(SceneSettings::Resource).SceneList;
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0].NumberScene, SceneOrder::Beach);
    EXPECT_EQ(maps[1].NumberScene, SceneOrder::Farm);
    EXPECT_EQ(maps[2].NumberScene, SceneOrder::Japan);
    // Ranks are compared in list order, Beach 0, Farm 2, Japan 3, so a reordered scene list fails
    // here as well as a changed rank.
    EXPECT_EQ((std::vector<int>{maps[0].Rank, maps[1].Rank, maps[2].Rank}), (std::vector<int>{0, 2, 3}));
    const auto& tasks = r.Load<TaskTable>(TaskTable::Resource);
    // Each task group from 1 to 7 needs at least one achievement; a group added to the enum after
    // 7 is not covered until this bound is raised.
    for (int g = 1; g <= 7; ++g) {
        bool found = false;
        for (auto& t : tasks.Achievement) found |= static_cast<int>(t.TaskGroup) == g;
        EXPECT_TRUE(found) << TaskGroupName(static_cast<TaskGroup>(g));
    }
    EXPECT_EQ(r.Load<StarSettings>(StarSettings::Resource).RankCount.front(), 0);
}

TEST(ConfigAssets, ABadOrMissingFieldNamesFileAndField) {
    sftest::TempDir dir;
    // The cases overwrite files, so they work on a copy in the temporary directory and leave the
    // shipped content alone.
    fs::copy(sf::Resources::FindRoot() / "Static", dir / "Static", fs::copy_options::recursive);
    fs::copy(sf::Resources::FindRoot() / "Settings", dir / "Settings", fs::copy_options::recursive);
    fs::copy_file(sf::Resources::FindRoot() / "Logins 1.txt", dir / "Logins 1.txt");
    // The chest table's last coin row, as the file writes it.
    const TresureEntity2 chest = sf::Resources(dir.Path()).Load<TreasureTable>(TreasureTable::Resource).Coins.back();
    // The text starts with the comma after the row before it, so cutting it out leaves valid JSON
    // and the load fails on the list length, not on syntax.
    const std::string lastChestRow = ",\n    {\n      \"Max\": " + std::to_string(chest.Max) + ",\n      \"Min\": " +
                                     std::to_string(chest.Min) + "\n    }";
    struct Case { const char* file; std::string from, to; const char* field; };
    // The two RankCount cases put 1 in place of the leading 0, and 19 after 20 where 45 stood. A
    // negative Rank is reported under SceneList, the list that holds it.
    const Case cases[] = {
        {"Static/GiftSettings.json", "\"MinLevel\": 5", "\"MinLevel\": \"five\"", "MinLevel"},
        {"Static/GiftSettings.json", "\"MinLevel\": 5,", "", "MinLevel"},
        {"Static/TaskControl.json", "\"TaskGroup\": \"Merge\"", "\"TaskGroup\": \"Merging\"", "TaskGroup"},
        {"Static/StarSettings.json", "\"RankCount\": [\n    0,", "\"RankCount\": [\n    1,", "RankCount"},
        {"Static/StarSettings.json", "    20,\n    45,", "    20,\n    19,", "RankCount"},
        {"Settings/Save.json", "\"saveKey\": \"", "\"saveKey\": \"x", "saveKey"},
        {"Static/SceneSettings.json", "\"Rank\": 2", "\"Rank\": -1", "SceneList"},
        // A chest table whose coin list is a row short of its diamond list.
        {"Static/Balance/Treasure.json", lastChestRow, "", "Coins"},
    };
    for (const Case& c : cases) {
        std::string original;
        ASSERT_TRUE(sf::ReadTextFile(dir / c.file, original));
        const size_t at = original.find(c.from);
        // A search text that no longer occurs in the file stops the test here, before replace is
        // called with a position past the end.
        ASSERT_NE(at, std::string::npos) << c.file << ": " << c.from;
        std::string broken = original;
        broken.replace(at, c.from.size(), c.to);
        ASSERT_TRUE(sf::WriteFileAtomic(dir / c.file, broken));
        // A new Resources for each case keeps tables loaded for an earlier case out of this one.
        sf::Resources r(dir.Path());
        try {
            ConfigAssets::LoadAll(r);
            // This failure does not leave the loop, so the file is still restored and the
            // remaining cases run.
            ADD_FAILURE() << "no error for " << c.file << " " << c.to;
        } catch (const sf::AssetError& e) {
            EXPECT_NE(e.file.find(fs::path(c.file).stem().string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
        ASSERT_TRUE(sf::WriteFileAtomic(dir / c.file, original));
    }
}
