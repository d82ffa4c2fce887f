/*
 * Checks the translation between the Data tree and its JSON text, without files or encryption.
 * Write must give one compact line with keys in declaration order. Read fills a tree that already
 * holds its initial values, so what the text lacks or gets wrong keeps the value it had. It
 * reports bad fields in problems, each beginning with the field's path, and clears parsed only
 * when the text as a whole is no usable object.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/foundation/Data.hpp"
#include "game/foundation/SaveJson.hpp"

using namespace skyfang;

namespace {

// The 21 root keys in the order they are written. The spellings are part of the save format, odd
// ones included: with a key renamed, the value in an existing save would count as unknown and be
// ignored.
const std::vector<std::string> RootOrder{
    "RateUsData", "TaskData", "SkinsData", "CoinsData", "CellData", "Reward", "SpeedUp",
    "OfflineEarnings", "DiamondData", "InterstitialData", "SettingsData", "Star", "Spin", "Tutorial",
    "FirstStart", "IsFirstGameStart", "UnlockSecondMap", "UnlockThirddMap", "UnlockImmunutyBooster",
    "UnlockSpeedBooster", "UnlockDoubleBooster"};

// Reads into a fresh Data, so a field the text does not set shows its initial value. A failed
// parse is recorded but does not stop the test; pass problems to look at the reported fields.
Data ReadBack(const std::string& json, std::vector<std::string>* problems = nullptr) {
    Data d;
    auto r = SaveJson::Read(json, d);
    EXPECT_TRUE(r.parsed) << r.error;
    if (problems) *problems = r.problems;
    return d;
}

}  // namespace

TEST(SaveJson, FreshTreeHasTheInitialValuesAndTheRootKeysInOrder) {
    Data d;
    const std::string json = SaveJson::Write(d);
    EXPECT_EQ(SaveJson::RootKeys(json), RootOrder);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_FLOAT_EQ(d.DiamondData.TotalDiamond, 100.0f);
    EXPECT_EQ(d.DiamondData.CountReward, 3);
    EXPECT_EQ(d.DiamondData.StartCount, 24);
    EXPECT_EQ(d.SpeedUp.SpeedUpCurrCount, 5);
    EXPECT_TRUE(d.SettingsData.Music && d.SettingsData.Sounds && d.SettingsData.Haptic);
    EXPECT_EQ(d.SettingsData.CurrentFlag, -1);
    EXPECT_EQ(d.FirstStart, 1);
    EXPECT_TRUE(d.IsFirstGameStart);
    EXPECT_TRUE(d.Tutorial.IsFirstInitializeTutorial);
    EXPECT_TRUE(d.SkinsData.NewCost.empty() && d.SkinsData.Levels.empty() && d.CellData.Cells.empty());
    // Nested keys follow declaration order too.
    EXPECT_NE(json.find(R"("SpeedUp":{"SpeedUpCurrCount":5,"DateTime":0})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("RateUsData":{"PlayCount":0,"RaitingIsDone":false})"), std::string::npos);
}

TEST(SaveJson, EveryFieldRoundTripsExactly) {
    Data d;
    d.CoinsData.TotalCoins = 12.7f;
    d.DiamondData.TotalDiamond = 0.1f + 0.2f;
    // The last price is the largest int, which must come back without passing through a rounded
    // float.
    d.SkinsData.NewCost = {100, 185, 2147483647};
    d.SkinsData.DiamondBuy = {true, false, true};
    d.SkinsData.Levels = {1, 2, 1};
    // Text outside ASCII and embedded quotes test the encoding and the escaping.
    d.SettingsData.CurrentLanguage = "简体中文 \"quoted\"";
    d.OfflineEarnings.LastDateTime = "12/23/2026 09:30:00";
    d.UnlockThirddMap = true;
    Cell c;
    c.Index = 7;
    c.CellGO = {-1.1f, 0.0f, 3.3f};
    c.IsBusy = true;
    d.CellData.Cells = {c, Cell{}};
    const std::string json = SaveJson::Write(d);
    EXPECT_NE(json.find("12.7"), std::string::npos) << "shortest float text: " << json;
    Data back = ReadBack(json);
    // Comparing the bytes demands the same float, not a near one: the short text 12.7 has to read
    // back to the very same bits.
    EXPECT_EQ(std::memcmp(&back.CoinsData.TotalCoins, &d.CoinsData.TotalCoins, sizeof(float)), 0);
    EXPECT_EQ(back.DiamondData.TotalDiamond, d.DiamondData.TotalDiamond);
    EXPECT_EQ(back.SkinsData.NewCost, d.SkinsData.NewCost);
    EXPECT_EQ(back.SkinsData.DiamondBuy, d.SkinsData.DiamondBuy);
    EXPECT_EQ(back.SettingsData.CurrentLanguage, d.SettingsData.CurrentLanguage);
    EXPECT_EQ(back.OfflineEarnings.LastDateTime, d.OfflineEarnings.LastDateTime);
    ASSERT_EQ(back.CellData.Cells.size(), 2u);
    EXPECT_EQ(back.CellData.Cells[0].Index, 7);
    EXPECT_EQ(back.CellData.Cells[0].CellGO.x, -1.1f);
    EXPECT_TRUE(back.CellData.Cells[0].IsBusy);
    // The model of a cell is not in the file, so it is null after reading and has to be set again
    // by whoever uses the cell.
    EXPECT_FALSE(back.CellData.Cells[0].CurrentModel);
    EXPECT_TRUE(back.UnlockThirddMap);
    // Writing the tree again and comparing the texts also covers stored fields without a check of
    // their own, such as Levels.
    EXPECT_EQ(SaveJson::Write(back), json);
}

TEST(SaveJson, CellsWriteOnlyTheirFourStoredFields) {
    Data d;
    // The two null arguments have no key in the text, while Index and IsOpen, not given here, are
    // written with their initial values.
    d.CellData.Cells.emplace_back(sf::Vec3{1, 2, 3}, nullptr, nullptr, true);
    const std::string json = SaveJson::Write(d);
    EXPECT_NE(json.find(R"("Cells":[{"Index":0,"CellGO":{"x":1.0,"y":2.0,"z":3.0},"IsBusy":true,"IsOpen":false}])"),
              std::string::npos) << json;
}

TEST(SaveJson, MissingKeysKeepInitialValuesAndUnknownKeysAreIgnored) {
    Data d = ReadBack(R"({"CoinsData":{"TotalCoins":250.5,"Bonus":3},"NotAKey":[1,2],"FirstStart":0})");
    EXPECT_EQ(d.SpeedUp.SpeedUpCurrCount, 5);
    EXPECT_FLOAT_EQ(d.DiamondData.TotalDiamond, 100.0f);
    EXPECT_FLOAT_EQ(d.CoinsData.TotalCoins, 250.5f);
    EXPECT_EQ(d.FirstStart, 0);
    // Level is absent from a CoinsData object that is present, so defaults hold field by field and
    // not only for whole missing objects.
    EXPECT_EQ(d.CoinsData.Level, 0);
}

TEST(SaveJson, MistypedFieldsKeepTheirValueAndTheRestLoads) {
    struct Case { const char* json; const char* problem; };
    // The first four cases are a string, a fraction, a number too large for an int, and null, each
    // in an int field. In the last one the whole SpeedUp object has the wrong type, so the problem
    // names the object alone.
    const Case cases[] = {
        {R"({"SpeedUp":{"SpeedUpCurrCount":"five","DateTime":12}})", "SpeedUp.SpeedUpCurrCount"},
        {R"({"SpeedUp":{"SpeedUpCurrCount":4.5,"DateTime":12}})", "SpeedUp.SpeedUpCurrCount"},
        {R"({"SpeedUp":{"SpeedUpCurrCount":99999999999,"DateTime":12}})", "SpeedUp.SpeedUpCurrCount"},
        {R"({"SpeedUp":{"SpeedUpCurrCount":null,"DateTime":12}})", "SpeedUp.SpeedUpCurrCount"},
        {R"({"SpeedUp":true,"Spin":{"DateTime":12}})", "SpeedUp"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        Data d = ReadBack(c.json, &problems);
        EXPECT_EQ(d.SpeedUp.SpeedUpCurrCount, 5) << c.json;
        // The sum fits both kinds of case: 12 + 0 where SpeedUp.DateTime is given beside the bad
        // field, and 0 + 12 where SpeedUp is refused and only Spin is read.
        EXPECT_EQ(d.SpeedUp.DateTime + d.Spin.DateTime, 12) << c.json;
        ASSERT_EQ(problems.size(), 1u) << c.json;
        // Only the start of the message is compared, so the wording after the path may change.
        EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    }
}

// Half a price list is worse than the old one; a cell with one bad field still keeps its place.
TEST(SaveJson, AListWithOneBadValueKeepsTheWholeListButRecordsLoseOnlyTheField) {
    std::vector<std::string> problems;
    Data d = ReadBack(R"({"SkinsData":{"NewCost":[100,"x",300],"Levels":[1,2]},
                         "CellData":{"Cells":[{"Index":2},{"Index":"3"}]}})", &problems);
    // The good values 100 and 300 are dropped along with "x": a shortened list would shift 300 to
    // the index of another skin.
    EXPECT_TRUE(d.SkinsData.NewCost.empty());
    EXPECT_EQ(d.SkinsData.Levels, (std::vector<int>{1, 2}));
    ASSERT_EQ(d.CellData.Cells.size(), 2u);
    EXPECT_EQ(d.CellData.Cells[0].Index, 2);
    // The second cell stays in the list with the initial Index 0, so the cells after a damaged one
    // would keep their positions.
    EXPECT_EQ(d.CellData.Cells[1].Index, 0);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[1].rfind("CellData.Cells[1].Index", 0), 0u) << problems[1];
}

TEST(SaveJson, WholeNumbersWrittenAsFloatsAreAcceptedForInts) {
    // 3.0 has no fraction and fits an int, unlike the 4.5 refused above; in the other direction a
    // plain 7 is accepted for a float.
    Data d = ReadBack(R"({"CoinsData":{"Level":3.0,"TotalCoins":7}})");
    EXPECT_EQ(d.CoinsData.Level, 3);
    EXPECT_FLOAT_EQ(d.CoinsData.TotalCoins, 7.0f);
}

TEST(SaveJson, TextThatIsNotAnObjectChangesNothing) {
    // Two of these, the array and the quoted string, are valid JSON: parsed means that the root is
    // an object, not merely that the syntax is right.
    for (const char* text : {"", "[1,2]", "{\"CoinsData\":", "\"text\"", "garbage"}) {
        Data d;
        d.CoinsData.TotalCoins = 5;
        auto r = SaveJson::Read(text, d);
        EXPECT_FALSE(r.parsed) << text;
        // The 5 set beforehand differs from the initial 0, so a Read that reset the tree before
        // failing would show up here.
        EXPECT_FLOAT_EQ(d.CoinsData.TotalCoins, 5.0f);
    }
}
