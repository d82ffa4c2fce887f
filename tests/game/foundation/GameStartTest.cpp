/*
 * Plays whole starts of the game without a screen and checks what they leave on disk. The first
 * test clicks through the consent, waits for the arena and its loader, ends the game, decodes the
 * save and starts a second game over the same directory. The second test puts a damaged save in
 * place before the game starts and follows it until the quit replaces it.
 */
#include <gtest/gtest.h>

#include "engine/core/FileIO.hpp"
#include "game/save/DataSaver.hpp"
#include "game/windows/Loader.hpp"
#include "game/save/SaveJson.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/frontend/UserInfo.hpp"
#include "support/HeadlessGame.hpp"
#include "support/TempDir.hpp"

using namespace skyfang;
namespace fs = std::filesystem;

namespace {

// Decodes the save with the key from the shipped settings, outside any running game, so the check
// does not lean on the store that wrote the file. The reason for a failure is dropped; callers
// check the text they get.
std::string SaveText(const fs::path& dir) {
    sf::Resources assets(sf::Resources::FindRoot());
    SaveCipher cipher(assets.Load<SaveSettings>(SaveSettings::Resource).saveKey);
    std::string why;
    return SaveFile::DecodeText(dir / DataSaver::FileName, cipher, why);
}

}  // namespace

// The player presses "Accept" on a fresh installation: MergeLogo passes the game on to
// the first arena map, and quitting leaves a save the next start reads.
TEST(GameStart, AcceptingTheConsentLeadsIntoTheFirstMatchAndQuitLeavesTheSave) {
    // Declared outside the inner scope because the directory must outlive the first game and serve
    // the second.
    sftest::TempDir dir;
    {
        // The game ends with this scope, so its save is written before the file is read below.
        sftest::HeadlessGame game({.dataDir = dir.Path()});
        game.LoadScene(SceneOrder::Consent);
        game.StepSeconds(0.5);
        auto* info = game.engine().FindObjectOfType<UserInfo>();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->UserPanel->ActiveInHierarchy());
        game.Click({490, 530});  // "Accept" on the 1280 x 720 screen
        game.Step(2);
        EXPECT_FALSE(info->UserPanel->ActiveSelf());
        // The scene change takes some frames, so the test steps until an arena is active, for at
        // most 3 seconds.
        ASSERT_TRUE(game.StepUntil([&] { return SceneOrder::IsArena(game.engine().scenes().ActiveBuildIndex()); }, 3));
        EXPECT_EQ(game.engine().scenes().ActiveBuildIndex(), SceneOrder::Beach);
        EXPECT_EQ(DataSaver::Instance(game.engine())->Saver.SettingsData.LevelCount, 1);
        auto* loader = game.engine().FindObjectOfType<Loader>(true);
        ASSERT_NE(loader, nullptr);
        int loaded = 0;
        loader->Loaded.Subscribe(*loader, [&] { ++loaded; });
        // Half a second beyond the loader's own duration leaves it time to finish; the count must
        // then be exactly one.
        game.StepSeconds(loader->Duration() + 0.5);
        EXPECT_EQ(loaded, 1);
    }
    const std::string json = SaveText(dir.Path());
    ASSERT_FALSE(json.empty());
    EXPECT_EQ(SaveJson::RootKeys(json).size(), 21u);
    Data d;
    SaveJson::Read(json, d);
    // 24 is the number of skins in the shipped table; each per-skin list must have that length.
    EXPECT_EQ(d.SkinsData.NewCost.size(), 24u);
    EXPECT_EQ(d.SkinsData.ItemAdWatched.size(), 24u);
    EXPECT_EQ(d.SkinsData.DiamondBuy.size(), 24u);
    EXPECT_EQ(d.SettingsData.LevelCount, 1);

    sftest::HeadlessGame again({.dataDir = dir.Path()});
    again.LoadScene(SceneOrder::Consent);
    EXPECT_TRUE(again.StepUntil([&] { return again.engine().scenes().ActiveBuildIndex() == SceneOrder::Merge; }, 2))
        << "the consent shows once per installation";
}

TEST(GameStart, ADamagedSaveStartsFreshAndIsKeptAside) {
    // The prepare hook writes the damaged file before the store first reads the directory.
    sftest::HeadlessGame game({.prepare = [](const fs::path& dir) {
        sf::WriteFileAtomic(dir / DataSaver::FileName, "%%% not a save %%%");
    }});
    auto* store = DataSaver::Instance(game.engine());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->LoadReport().status, SaveLoadStatus::Unreadable);
    EXPECT_EQ(store->Saver.SkinsData.NewCost.size(), 24u);
    ASSERT_FALSE(store->LoadReport().keptAs.empty());
    std::string kept;
    ASSERT_TRUE(sf::ReadTextFile(store->LoadReport().keptAs, kept));
    EXPECT_EQ(kept, "%%% not a save %%%");
    // Until this point the fresh tree is only in memory; quitting writes it under the original
    // name, with all 21 root keys.
    game.Quit();
    EXPECT_EQ(SaveJson::RootKeys(SaveText(game.DataDir())).size(), 21u);
}
