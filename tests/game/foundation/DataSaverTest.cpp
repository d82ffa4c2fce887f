/*
 * Follows the save file through a store's life: first run, migration, pause, quit, destruction,
 * damage and restart. StartStore makes a DataSaver on the current engine, and NewEngine ends that
 * engine, which also makes a store that has not quit write its save. Most tests use this pair to
 * act out two runs over the same directory. WriteSaveJson and ReadSaveJson let them work with the
 * JSON inside the encrypted file. The last test covers the developer switches, which live in a
 * plain file of their own.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "FoundationFixture.hpp"
#include "game/foundation/DataManager.hpp"
#include "game/foundation/SaveJson.hpp"
#include "game/foundation/SkinsController.hpp"
#include "game/foundation/TestForEditorSaver.hpp"

using namespace skyfang;
namespace fs = std::filesystem;

namespace {

class DataSaverTest : public ::testing::Test, public sftest::FoundationFixture {
protected:
    const SkinsController& Skins() { return engine->resources().Load<SkinsController>(SkinsController::Resource); }
    // Built from the loaded configuration rather than fixed numbers, so a change of prices does
    // not break the tests that compare with it.
    std::vector<int> StartPrices() {
        std::vector<int> p;
        for (auto& row : Skins().SkinPrices) p.push_back(row.StartingPricing);
        return p;
    }
    // Lists the copies of unreadable saves by the start of their file name; what follows the
    // prefix differs from copy to copy and is not checked.
    std::vector<fs::path> KeptAside() {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir.Path()))
            if (e.path().filename().string().rfind("skyfangclash.json.unreadable-", 0) == 0) out.push_back(e.path());
        return out;
    }
};

}  // namespace

TEST_F(DataSaverTest, FirstRunFillsThePriceListsFromTheConfiguration) {
    DataSaver& store = StartStore();
    EXPECT_EQ(store.LoadReport().status, SaveLoadStatus::NoFile);
    EXPECT_EQ(store.path, SavePath());
    const SkinData& s = store.Saver.SkinsData;
    EXPECT_EQ(s.NewCost, StartPrices());
    // The per-skin lists must be as long as the price list, one entry for each skin, or an index
    // valid in one would run past another.
    EXPECT_EQ(s.ItemAdWatched, std::vector<int>(s.NewCost.size(), 0));
    EXPECT_EQ(s.DiamondBuy, std::vector<bool>(s.NewCost.size(), false));
    EXPECT_EQ(s.TotalIndexSkin, 0);
    EXPECT_FALSE(fs::exists(SavePath())) << "the file appears at the first pause";
    EXPECT_EQ(DataSaver::Instance(*engine), &store);
}

TEST_F(DataSaverTest, MigrationRepairsOnlyWhatIsMissing) {
    // This save has an IndexSkin but a TotalIndexSkin of 0, three prices, and no ad or diamond
    // lists. Migration takes 5 over into TotalIndexSkin and makes the missing lists three long,
    // following the stored prices and not the configured skin count.
    WriteSaveJson(R"({"SkinsData":{"IndexSkin":5,"TotalIndexSkin":0,"NewCost":[1,2,3]},"SpeedUp":{"DateTime":4}})");
    DataSaver& store = StartStore();
    const SkinData& s = store.Saver.SkinsData;
    EXPECT_EQ(s.TotalIndexSkin, 5);
    EXPECT_EQ(s.NewCost, (std::vector<int>{1, 2, 3})) << "stored prices survive a changed configuration";
    EXPECT_EQ(s.ItemAdWatched.size(), 3u);
    EXPECT_EQ(s.DiamondBuy.size(), 3u);
    EXPECT_EQ(store.Saver.SpeedUp.SpeedUpCurrCount, 5) << "a missing field keeps its initial value";
    EXPECT_EQ(store.Saver.SpeedUp.DateTime, 4);
}

TEST_F(DataSaverTest, PauseAndResumeWriteTheSameSaveTwice) {
    DataSaver& store = StartStore();
    store.Saver.CoinsData.TotalCoins = 1234.5f;
    engine->SetAppPaused(true);
    std::string raw;
    ASSERT_TRUE(sf::ReadTextFile(SavePath(), raw));
    EXPECT_EQ(raw.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos) << "the file holds only Base64";
    const std::string first = ReadSaveJson();
    // With the file gone, the text read after the resume can only come from a second write.
    fs::remove(SavePath());
    engine->SetAppPaused(false);
    const std::string second = ReadSaveJson();
    EXPECT_EQ(first, second);
    // The float must appear as 1234.5, so the value set before the pause is in the file and not
    // only equal in both writes.
    EXPECT_NE(first.find("1234.5"), std::string::npos);
    EXPECT_EQ(SaveJson::RootKeys(first).size(), 21u);
}

TEST_F(DataSaverTest, QuitSavesOnceAndTheNextRunReadsIt) {
    DataSaver& store = StartStore();
    store.Saver.Star.CurrentStar = 42;
    store.Saver.SkinsData.NewCost[0] = 777;
    engine->Quit();
    ASSERT_TRUE(fs::exists(SavePath()));
    // Removing the file after the quit makes a second write visible: if the old engine's end saved
    // again, the file would be back.
    fs::remove(SavePath());
    NewEngine();  // tearing the old engine down must not write a second time
    EXPECT_FALSE(fs::exists(SavePath()));
    engine->SetAppPaused(true);  // nothing listens yet: no store
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(DataSaverTest, DestroyingTheStoreWithoutQuitStillSaves) {
    StartStore().Saver.Star.CurrentStar = 9;
    // The store is never told to quit here; it goes down with the old engine, and its save on the
    // way out is the only one there is.
    NewEngine();
    DataSaver& again = StartStore();
    EXPECT_EQ(again.LoadReport().status, SaveLoadStatus::Loaded);
    EXPECT_EQ(again.Saver.Star.CurrentStar, 9);
}

TEST_F(DataSaverTest, AnUnreadableSaveIsKeptAsideAndTheFreshTreeReplacesIt) {
    // Three ways to be unreadable: text that is not Base64, a properly encrypted text that is not
    // JSON, and good JSON encrypted under a different key.
    const std::string bad[] = {"this is not base64 !!!", Cipher().Encrypt("not json {"),
                               skyfang::SaveCipher("ZYXWVUTSRQPONMLKJIHGFEDCBA987654").Encrypt(R"({"FirstStart":0})")};
    for (const std::string& content : bad) {
        NewEngine();  // the last store writes its save as it goes
        // The order matters: the old store must be gone before the bad content is written, or its
        // closing save would overwrite it. Clearing the earlier copies keeps the count below at
        // one per case.
        for (auto& p : KeptAside()) fs::remove(p);
        sf::WriteFileAtomic(SavePath(), content);
        DataSaver& store = StartStore();
        EXPECT_EQ(store.LoadReport().status, SaveLoadStatus::Unreadable);
        EXPECT_EQ(store.Saver.FirstStart, 1);
        EXPECT_EQ(store.Saver.SkinsData.NewCost, StartPrices()) << "the shops still get their lists";
        auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        std::string copy;
        sf::ReadTextFile(kept[0], copy);
        // The copy must match byte for byte, so nothing of the player's file is lost when the
        // fresh tree is saved over the original name.
        EXPECT_EQ(copy, content);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(SaveJson::RootKeys(ReadSaveJson()).size(), 21u);
    }
}

TEST_F(DataSaverTest, ACrashBeforeTheRenameLeavesTheLastGoodSave) {
    StartStore().Saver.CoinsData.TotalCoins = 500;
    // Ending the first engine writes the good save with 500 coins.
    NewEngine();
    // What a crash mid-write leaves: a half-written temporary file beside the good save.
    std::ofstream(dir / "skyfangclash.json.tmp") << "U2FsdGVk";
    DataSaver& store = StartStore();
    EXPECT_EQ(store.LoadReport().status, SaveLoadStatus::Loaded);
    EXPECT_FLOAT_EQ(store.Saver.CoinsData.TotalCoins, 500.0f);
    // Saving again with the leftover temporary file still there shows that it does not block later
    // writes; the next run must read 600, not 500.
    store.Saver.CoinsData.TotalCoins = 600;
    EXPECT_TRUE(store.Save());
    NewEngine();
    EXPECT_FLOAT_EQ(StartStore().Saver.CoinsData.TotalCoins, 600.0f);
}

TEST_F(DataSaverTest, MistypedFieldIsReportedAndTheRestOfTheSaveLoads) {
    WriteSaveJson(R"({"CoinsData":{"TotalCoins":"lots","Level":4},"Star":{"CurrentStar":12}})");
    DataSaver& store = StartStore();
    EXPECT_EQ(store.LoadReport().status, SaveLoadStatus::Loaded);
    ASSERT_EQ(store.LoadReport().problems.size(), 1u);
    // Only the mistyped field falls back to its initial 0. Level, in the same object, and Star,
    // after it, still load, and the status stays Loaded with one problem listed.
    EXPECT_FLOAT_EQ(store.Saver.CoinsData.TotalCoins, 0.0f);
    EXPECT_EQ(store.Saver.CoinsData.Level, 4);
    EXPECT_EQ(store.Saver.Star.CurrentStar, 12);
}

TEST_F(DataSaverTest, BootstrapCreatesThePersistentStoresInOrder) {
    DataManager::Bootstrap(*engine);
    auto roots = engine->scenes().PersistentScene().Roots();
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "Data");
    EXPECT_EQ(roots[1]->name, "TestEditorData");
    EXPECT_NE(DataSaver::Instance(*engine), nullptr);
    EXPECT_NE(TestForEditorSaver::Instance(*engine), nullptr);
    DataSaver::Instance(*engine)->Saver.CoinsData.TotalCoins = 77;
    // A second call must neither add roots nor replace the store: the 77 coins exist only in
    // memory, so a new DataSaver would lose them.
    DataManager::Bootstrap(*engine);
    EXPECT_EQ(engine->scenes().PersistentScene().Roots().size(), roots.size());
    EXPECT_FLOAT_EQ(DataSaver::Instance(*engine)->Saver.CoinsData.TotalCoins, 77.0f);
}

TEST_F(DataSaverTest, DeveloperSwitchesAreStoredPlainAndTheHideSwitchesResetAtStart) {
    std::ofstream(dir / "skyfangclashtest.json")
        << R"({"UnlockRoulette":true,"HideMergeUI":true,"HideGameplayUI":true,"UnlockAllDragons":"yes"})";
    auto& obj = engine->ActiveScene().CreateObject("TestEditorData");
    auto& dev = obj.AddComponent<TestForEditorSaver>();
    // The switches are read straight after AddComponent, with no engine step between, so loading
    // has to happen as the component is created.
    EXPECT_TRUE(dev.Saver.UnlockRoulette);
    EXPECT_FALSE(dev.Saver.HideMergeUI);
    EXPECT_FALSE(dev.Saver.HideGameplayUI);
    // The stored "yes" is not a boolean, so the switch keeps its initial false.
    EXPECT_FALSE(dev.Saver.UnlockAllDragons);
    std::string before;
    sf::ReadTextFile(dir / "skyfangclashtest.json", before);
    EXPECT_NE(before.find(R"("HideMergeUI":true)"), std::string::npos) << "not written back until Save()";
    dev.Saver.UnlockAllBoosters = true;
    ASSERT_TRUE(dev.Save());
    std::string after;
    sf::ReadTextFile(dir / "skyfangclashtest.json", after);
    // The whole text is compared, so the order of the seven keys, the absence of spaces and the
    // plain, unencrypted form are all fixed by this line.
    EXPECT_EQ(after, R"({"UnlockRoulette":true,"UnlockAllMaps":false,"UnlockAllBoosters":true,"HideMergeUI":false,)"
                     R"("HideGameplayUI":false,"RemoveInterstitial":false,"UnlockAllDragons":false})");
}
