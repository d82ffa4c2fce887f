/*
 * Checks how the player's save is loaded, repaired, clamped and written, with real files in a
 * temporary directory. A typical case puts a file in place, starts a store with StartStore, looks
 * at its Saver tree and LoadReport, then triggers a write by pause, quit, Save or teardown and
 * reads the file back. NewEngine stands for a restart: it destroys the running engine, whose store
 * may write as it goes, so any file prepared for the next run has to be placed after it.
 * References to a store end with their engine. Developer switches and preferences, which live in
 * files of their own, are covered as well.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/Balances.hpp"
#include "support/FoundationFixture.hpp"
#include "game/scenes/DataManager.hpp"
#include "game/save/SaveClamps.hpp"
#include "game/save/PrefsClamps.hpp"
#include "game/save/SaveJson.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"
#include "game/save/TestForEditorSaver.hpp"

using namespace skyfang;
namespace fs = std::filesystem;

namespace {

class DataSaverTest : public ::testing::Test, public sftest::FoundationFixture {
protected:
    const SkinsTable& Skins() { return engine->resources().Load<SkinsTable>(SkinsTable::Resource); }
    // Taken from the loaded configuration, so the expected lists follow the table when its prices
    // or its length change.
    std::vector<int> StartPrices() {
        std::vector<int> p;
        for (auto& row : Skins().SkinPrices) p.push_back(row.StartingPricing);
        return p;
    }
    // Finds the copies by the start of their name, because what follows the prefix differs from
    // copy to copy. Damaged but readable saves are kept under another prefix and are not listed
    // here.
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
    // Both lists run parallel to the prices, with one entry for each row.
    EXPECT_EQ(s.ItemAdWatched, std::vector<int>(s.NewCost.size(), 0));
    EXPECT_EQ(s.DiamondBuy, std::vector<bool>(s.NewCost.size(), false));
    EXPECT_EQ(s.TotalIndexSkin, 0);
    EXPECT_FALSE(fs::exists(SavePath())) << "the file appears at the first pause";
    EXPECT_EQ(DataSaver::Instance(*engine), &store);
}

TEST_F(DataSaverTest, MigrationRepairsOnlyWhatIsMissing) {
    WriteSaveJson(R"({"SkinsData":{"IndexSkin":5,"TotalIndexSkin":0,"NewCost":[1,2,3]},"SpeedUp":{"DateTime":4}})");
    DataSaver& store = StartStore();
    const SkinData& s = store.Saver.SkinsData;
    // TotalIndexSkin was stored as 0, below the IndexSkin of 5, and is raised to it.
    EXPECT_EQ(s.TotalIndexSkin, 5);
    // Three prices stay three: a list that is present is not filled up from the configuration,
    // only a missing or empty one is.
    EXPECT_EQ(s.NewCost, (std::vector<int>{1, 2, 3})) << "stored prices survive a changed configuration";
    // The mini shop reads both lists by dragon level: they reach the dragon count.
    EXPECT_EQ(s.ItemAdWatched.size(), 24u);
    EXPECT_EQ(s.DiamondBuy.size(), 24u);
    // The SpeedUp object is there but lacks this field, so defaults have to apply field by field
    // and not only to whole sections.
    EXPECT_EQ(store.Saver.SpeedUp.SpeedUpCurrCount, 5) << "a missing field keeps its initial value";
    EXPECT_EQ(store.Saver.SpeedUp.DateTime, 4);
}

TEST_F(DataSaverTest, PauseAndResumeWriteTheSameSaveTwice) {
    DataSaver& store = StartStore();
    sftest::SetCoins(store.Saver, 1234.5f);
    engine->SetAppPaused(true);
    std::string raw;
    ASSERT_TRUE(sf::ReadTextFile(SavePath(), raw));
    EXPECT_EQ(raw.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos) << "the file holds only Base64";
    const std::string first = ReadSaveJson();
    // With the file gone, the text read next can only come from the write at resume.
    fs::remove(SavePath());
    engine->SetAppPaused(false);
    const std::string second = ReadSaveJson();
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("1234.5"), std::string::npos);
    // Every section of the tree is written, even those still at their defaults.
    EXPECT_EQ(SaveJson::RootKeys(first).size(), 21u);
}

TEST_F(DataSaverTest, QuitSavesOnceAndTheNextRunReadsIt) {
    DataSaver& store = StartStore();
    store.Saver.Star.CurrentStar = 42;
    store.Saver.SkinsData.NewCost[0] = 777;
    engine->Quit();
    ASSERT_TRUE(fs::exists(SavePath()));
    // Removing the file makes a second write visible: if teardown saved again, the file would be
    // back. Nothing has changed since Quit wrote it, so it has to stay away.
    fs::remove(SavePath());
    NewEngine();  // tearing the old engine down must not write a second time
    EXPECT_FALSE(fs::exists(SavePath()));
    engine->SetAppPaused(true);  // nothing listens yet: no store
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(DataSaverTest, DestroyingTheStoreWithoutQuitStillSaves) {
    // The reference is used at once and not kept, because the next line destroys the engine and
    // the store with it.
    StartStore().Saver.Star.CurrentStar = 9;
    NewEngine();
    DataSaver& again = StartStore();
    EXPECT_EQ(again.LoadReport().status, SaveLoadStatus::Loaded);
    EXPECT_EQ(again.Saver.Star.CurrentStar, 9);
}

TEST_F(DataSaverTest, AnUnreadableSaveIsKeptAsideAndTheFreshTreeReplacesIt) {
    // Three ways to fail, one for each stage of reading: text that is not Base64, text that
    // decrypts but is not JSON, and sound JSON encrypted under a different key.
    const std::string bad[] = {"this is not base64 !!!", Cipher().Encrypt("not json {"),
                               skyfang::SaveCipher("ZYXWVUTSRQPONMLKJIHGFEDCBA987654").Encrypt(R"({"FirstStart":0})")};
    for (const std::string& content : bad) {
        // The order matters. The old store writes to the same path as it is destroyed and would
        // overwrite the bad content if that were placed first. Copies from the round before are
        // then removed so that exactly one is expected.
        NewEngine();  // the last store writes its save as it goes
        for (auto& p : KeptAside()) fs::remove(p);
        sf::WriteFileAtomic(SavePath(), content);
        DataSaver& store = StartStore();
        EXPECT_EQ(store.LoadReport().status, SaveLoadStatus::Unreadable);
        // The third text holds a FirstStart of 0, so a 1 here shows that the tree is a fresh one
        // with nothing taken from the file.
        EXPECT_EQ(store.Saver.FirstStart, 1);
        EXPECT_EQ(store.Saver.SkinsData.NewCost, StartPrices()) << "the shops still get their lists";
        auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        std::string copy;
        sf::ReadTextFile(kept[0], copy);
        // The copy holds the text exactly as it was found, so nothing is lost when the fresh tree
        // is saved over the original.
        EXPECT_EQ(copy, content);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(SaveJson::RootKeys(ReadSaveJson()).size(), 21u);
    }
}

TEST_F(DataSaverTest, ACrashBeforeTheRenameLeavesTheLastGoodSave) {
    sftest::SetCoins(StartStore().Saver, 500);
    NewEngine();
    // What a crash mid-write leaves: a half-written temporary file beside the good save.
    std::ofstream(dir / "skyfangclash.json.tmp") << "U2FsdGVk";
    // The load has to ignore the temporary file and read the save beside it.
    DataSaver& store = StartStore();
    EXPECT_EQ(store.LoadReport().status, SaveLoadStatus::Loaded);
    EXPECT_FLOAT_EQ(store.Saver.CoinsData.TotalCoins(), 500.0f);
    sftest::SetCoins(store.Saver, 600);
    // The leftover temporary file must not block the next write either; the 600 read after the
    // restart shows that the write went through.
    EXPECT_TRUE(store.Save());
    NewEngine();
    EXPECT_FLOAT_EQ(StartStore().Saver.CoinsData.TotalCoins(), 600.0f);
}

TEST_F(DataSaverTest, MistypedFieldIsReportedAndTheRestOfTheSaveLoads) {
    WriteSaveJson(R"({"CoinsData":{"TotalCoins":"lots","Level":4},"Star":{"CurrentStar":12}})");
    DataSaver& store = StartStore();
    EXPECT_EQ(store.LoadReport().status, SaveLoadStatus::Loaded);
    // One wrong type is one problem. Only that field falls back to its default, while Level in the
    // same section is still read.
    ASSERT_EQ(store.LoadReport().problems.size(), 1u);
    EXPECT_FLOAT_EQ(store.Saver.CoinsData.TotalCoins(), 0.0f);
    EXPECT_EQ(store.Saver.CoinsData.Level, 4);
    EXPECT_EQ(store.Saver.Star.CurrentStar, 12);
}

TEST_F(DataSaverTest, BootstrapCreatesThePersistentStoresInOrder) {
    DataManager::Bootstrap(*engine);
    auto roots = engine->scenes().PersistentScene().Roots();
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "Data");
    // Data comes first in the persistent scene, so the save exists before the developer switches
    // are created.
    EXPECT_EQ(roots[1]->name, "TestEditorData");
    EXPECT_NE(DataSaver::Instance(*engine), nullptr);
    EXPECT_NE(TestForEditorSaver::Instance(*engine), nullptr);
    sftest::SetCoins(DataSaver::Instance(*engine)->Saver, 77);
    // A second call must find the stores already there. Creating them again would show as extra
    // roots or as a balance other than the unsaved 77.
    DataManager::Bootstrap(*engine);
    EXPECT_EQ(engine->scenes().PersistentScene().Roots().size(), roots.size());
    EXPECT_FLOAT_EQ(DataSaver::Instance(*engine)->Saver.CoinsData.TotalCoins(), 77.0f);
}

TEST_F(DataSaverTest, DeveloperSwitchesAreStoredPlainAndTheHideSwitchesResetAtStart) {
    // Plain JSON, unlike the player's save. The text given for UnlockAllDragons has the wrong type
    // and leaves the switch at false.
    std::ofstream(dir / "skyfangclashtest.json")
        << R"({"UnlockRoulette":true,"HideMergeUI":true,"HideGameplayUI":true,"UnlockAllDragons":"yes"})";
    auto& obj = engine->ActiveScene().CreateObject("TestEditorData");
    auto& dev = obj.AddComponent<TestForEditorSaver>();
    EXPECT_TRUE(dev.Saver.UnlockRoulette);
    EXPECT_FALSE(dev.Saver.HideMergeUI);
    EXPECT_FALSE(dev.Saver.HideGameplayUI);
    EXPECT_FALSE(dev.Saver.UnlockAllDragons);
    std::string before;
    sf::ReadTextFile(dir / "skyfangclashtest.json", before);
    // The hide switches are cleared in memory only, so the file still has them on after the load.
    EXPECT_NE(before.find(R"("HideMergeUI":true)"), std::string::npos) << "not written back until Save()";
    dev.Saver.UnlockAllBoosters = true;
    ASSERT_TRUE(dev.Save());
    std::string after;
    sf::ReadTextFile(dir / "skyfangclashtest.json", after);
    // Compares the whole text, which fixes the order of the keys, the compact layout and the
    // presence of every switch, including those the first file lacked.
    EXPECT_EQ(after, R"({"UnlockRoulette":true,"UnlockAllMaps":false,"UnlockAllBoosters":true,"HideMergeUI":false,)"
                     R"("HideGameplayUI":false,"RemoveInterstitial":false,"UnlockAllDragons":false})");
}

namespace {

// A scene component that changes the save in its own pause, quit and destroy hooks, as
// offline earnings (time stamp) and gifts (clean-up) do.
class ChangesTheSaveInItsHooks : public sf::Component {
public:
    // Pause and resume leave different numbers, so the file tells which of the two writes it came
    // from.
    void OnAppPause(bool paused) override { Save().Star.CurrentStar = paused ? 11 : 12; }
    void OnQuit() override { Save().Star.CurrentLevel = 3; }
    void OnDestroy() override { Save().Spin.CountReward = 4; }

private:
    // The store is looked up on each call, also from OnDestroy, so it has to outlive the scene
    // this component is in.
    Data& Save() { return DataSaver::Instance(engine())->Saver; }
};

}  // namespace

// The store is the first component of the run, so its own hooks would run before any
// scene component's: the write waits for all of them.
TEST_F(DataSaverTest, PauseAndQuitWriteAfterEveryComponentsHooksAndTeardownKeepsDestroyChanges) {
    StartStore();
    // Created after the store, so its hooks run after the store's own. A store that wrote inside
    // its own hook would miss the values set here.
    engine->ActiveScene().CreateObject("Hangar part").AddComponent<ChangesTheSaveInItsHooks>();
    engine->SetAppPaused(true);
    EXPECT_NE(ReadSaveJson().find(R"("CurrentStar":11)"), std::string::npos) << ReadSaveJson();
    engine->SetAppPaused(false);
    EXPECT_NE(ReadSaveJson().find(R"("CurrentStar":12)"), std::string::npos);
    engine->Quit();
    EXPECT_NE(ReadSaveJson().find(R"("CurrentLevel":3)"), std::string::npos) << ReadSaveJson();
    // The app's teardown: the scene first (its destroy hooks), the store's scene last.
    engine->scenes().UnloadAll();
    NewEngine();
    DataSaver& again = StartStore();
    EXPECT_EQ(again.Saver.Star.CurrentStar, 12);
    EXPECT_EQ(again.Saver.Star.CurrentLevel, 3);
    // This value was set after the write at quit, so it can reach the file only through a further
    // write during teardown. That write is for changes made since the last one; with no change the
    // file is left alone.
    EXPECT_EQ(again.Saver.Spin.CountReward, 4) << "the destroy hook's change reached the file";
}

// The file a damaged load came from is copied aside before anything is written over it.
TEST_F(DataSaverTest, ALoadWithFieldProblemsKeepsADamagedCopyAndLoadsEveryGoodValue) {
    // Five values cannot be read: a string for the coins, a star count near 2^64 that would wrap
    // to -5 if cut down to an int, a diamond count beyond the range of a float, a price with a
    // fraction, and a null cell.
    const std::string json =
        R"({"CoinsData":{"TotalCoins":"1000","Level":4},"Star":{"CurrentStar":18446744073709551611,"CurrentLevel":1},)"
        R"("DiamondData":{"TotalDiamond":1e39,"CountReward":2},"SkinsData":{"NewCost":[150,12.5,400]},)"
        R"("CellData":{"Cells":[{"Index":1,"IsBusy":true,"IsOpen":true},{"Index":2,"IsBusy":true,"IsOpen":true},null]}})";
    WriteSaveJson(json);
    std::string original;
    // Keeps the encrypted text as it stands in the file, since the copy is compared with the file
    // and not with the JSON.
    sf::ReadTextFile(SavePath(), original);
    DataSaver& store = StartStore();
    EXPECT_EQ(store.LoadReport().status, SaveLoadStatus::Loaded);
    EXPECT_EQ(store.LoadReport().problems.size(), 5u);
    const Data& d = store.Saver;
    EXPECT_FLOAT_EQ(d.CoinsData.TotalCoins(), 0.0f);
    EXPECT_EQ(d.CoinsData.Level, 4);
    EXPECT_EQ(d.Star.CurrentStar, 0);
    EXPECT_EQ(d.Star.CurrentLevel, 1);
    // A diamond balance that cannot be read falls back to its initial 100 and not to zero.
    EXPECT_FLOAT_EQ(d.DiamondData.TotalDiamond(), 100.0f);
    EXPECT_EQ(d.DiamondData.CountReward, 2);
    // The bad price is replaced at its own place by the configured one. Dropping it would move 400
    // down to the second dragon.
    EXPECT_EQ(d.SkinsData.NewCost, (std::vector<int>{150, StartPrices()[1], 400}));
    // The null cell stays as an empty cell, so the number and order of the cells are kept.
    ASSERT_EQ(d.CellData.Cells.size(), 3u);
    EXPECT_TRUE(d.CellData.Cells[0].IsBusy && d.CellData.Cells[1].IsBusy);
    EXPECT_EQ(d.CellData.Cells[1].Index, 2);
    EXPECT_FALSE(d.CellData.Cells[2].IsBusy);
    ASSERT_FALSE(store.LoadReport().keptAs.empty());
    EXPECT_EQ(store.LoadReport().keptAs.filename().string().rfind("skyfangclash.json.damaged-", 0), 0u);
    std::string copy;
    ASSERT_TRUE(sf::ReadTextFile(store.LoadReport().keptAs, copy));
    EXPECT_EQ(copy, original);
    engine->SetAppPaused(true);
    EXPECT_NE(ReadSaveJson(), json) << "the repaired tree is written over the original";
    std::string kept;
    sf::ReadTextFile(store.LoadReport().keptAs, kept);
    // The copy has to be unchanged after the repaired tree has gone over the original, as it is
    // then the only place where the unreadable values remain.
    EXPECT_EQ(kept, original);
}

// Values the game cannot use are brought into range at load, in one place, and each
// change is said.
TEST_F(DataSaverTest, UnusableValuesAreClampedAtLoad) {
    // Limits that depend on the configuration are expressed through the number of price rows, so
    // the test follows the table.
    const int n = static_cast<int>(StartPrices().size());
    WriteSaveJson(R"({"SkinsData":{"CurrentStep":2147483647,"Levels":[1,2,500,-3],"NewCost":[-50,0,120],)"
                  R"("IndexSkin":2147483647,"MaxIndex":-1,"CurrentSkin":30,"ItemAdWatched":[-1,2]},)"
                  R"("CellData":{"Cells":[{"Index":2147483647,"IsBusy":true},{"Index":-4,"IsBusy":true},)"
                  R"({"Index":30,"IsBusy":true}]},"Star":{"CurrentLevel":99,"CurrentStar":-5},)"
                  R"("TaskData":{"MergeAchievement":2147483647,"PlayDaily":-3},"CoinsData":{"TotalCoins":-10})"
                  R"(,"SpeedUp":{"SpeedUpCurrCount":-2}})");
    DataSaver& store = StartStore();
    EXPECT_TRUE(store.LoadReport().problems.empty());
    EXPECT_TRUE(store.LoadReport().keptAs.empty()) << "values in range of their type are no field problems";
    const SkinData& s = store.Saver.SkinsData;
    // Levels run from 1 to the number of rows: 500 comes down to n and -3 goes up to 1.
    EXPECT_EQ(s.Levels, (std::vector<int>{1, 2, n, 1}));
    EXPECT_EQ(s.CurrentStep, 3) << "the last entry of the offer list";
    // A price has to be above zero. Both -50 and 0 are replaced by the configured price of their
    // own row, and 120 is kept.
    EXPECT_EQ(s.NewCost, (std::vector<int>{StartPrices()[0], StartPrices()[1], 120}));
    // An index into the rows, so its highest value is one less than their number.
    EXPECT_EQ(s.IndexSkin, n - 1);
    EXPECT_EQ(s.MaxIndex, 0);
    EXPECT_EQ(s.CurrentSkin, 30) << "merged levels go past the model rows";
    std::vector<int> watched(24, 0);
    watched[1] = 2;
    EXPECT_EQ(s.ItemAdWatched, watched) << "clamped, then grown to the dragon count";
    const auto& cells = store.Saver.CellData.Cells;
    // A cell's index has a much higher limit than IndexSkin, since merging can go past the rows:
    // 30 is kept below, and only the extreme value is cut.
    EXPECT_EQ(cells[0].Index, SaveClamps::CounterMax);
    EXPECT_EQ(cells[1].Index, 0);
    EXPECT_EQ(cells[2].Index, 30);
    // The rank is an index into RankCount, so 99 becomes its last position.
    EXPECT_EQ(store.Saver.Star.CurrentLevel,
              static_cast<int>(engine->resources().Load<StarSettings>(StarSettings::Resource).RankCount.size()) - 1);
    EXPECT_EQ(store.Saver.Star.CurrentStar, 0);
    EXPECT_EQ(store.Saver.TaskData.MergeAchievement, SaveClamps::CounterMax);
    EXPECT_EQ(store.Saver.TaskData.PlayDaily, 0);
    EXPECT_EQ(store.Saver.CoinsData.TotalCoins(), 0.0f);
    EXPECT_EQ(store.Saver.SpeedUp.SpeedUpCurrCount, 0);
    // The same rules, called directly, say what they changed.
    Data again = store.Saver;
    again.SkinsData.CurrentStep = 2147483647;
    auto lines = SaveClamps::Apply(again, Skins(), engine->resources().Load<StarSettings>(StarSettings::Resource));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "SkinsData.CurrentStep 2147483647 set to 3 (offer list's reach)");
}

TEST_F(DataSaverTest, ListsKeptPerDragonLevelAreCutToTheLevelsAndLongPreferencesGo) {
    // The longer of the two tables decides, so neither can be indexed past the end of a per-level
    // list.
    const size_t levels = std::max(Skins().Skins.size(), Skins().SkinPrices.size());
    std::string watched = "[", bought = "[";
    for (int i = 0; i < 5000; ++i) {
        watched += i ? ",1" : "1";
        bought += i ? ",true" : "true";
    }
    WriteSaveJson(R"({"SkinsData":{"ItemAdWatched":)" + watched + R"(],"DiamondBuy":)" + bought + "]}}");
    {
        // A name longer than the name window takes, and a value no preference ever holds.
        nlohmann::json prefs = {{"Name", {{"s", "Dragonrider"}}}, {"Blob", {{"s", std::string(70000, 'b')}}},
                                {"Keys", {{"s", "Up=W"}}}};
        std::ofstream(dir / "prefs.json") << prefs.dump();
    }
    // The preferences belong to the engine, so a new one is needed to read the file just written.
    NewEngine();
    DataSaver& store = StartStore();
    EXPECT_EQ(store.Saver.SkinsData.ItemAdWatched.size(), levels);
    EXPECT_EQ(store.Saver.SkinsData.DiamondBuy.size(), levels);
    EXPECT_FALSE(engine->prefs().HasKey("Name")) << "the default name shows instead";
    EXPECT_FALSE(engine->prefs().HasKey("Blob"));
    EXPECT_EQ(engine->prefs().GetString("Keys"), "Up=W");
    // Five Cyrillic letters take ten bytes in UTF-8. A limit counted in bytes would remove this
    // name; counted in letters it stays, and Apply reports no change.
    engine->prefs().SetString("Name", "Пилот");  // seven characters or fewer, counted as letters
    EXPECT_TRUE(PrefsClamps::Apply(engine->prefs()).empty());
}
