/*
 * Checks how the Data tree turns into JSON text and back. Write must give a fixed key order and
 * number text that restores the same bits, while Read fills an existing Data, keeps the old value
 * of a field it can't use and names that field in problems. The parsed flag separates two kinds of
 * failure: text that isn't a JSON object changes nothing, but one bad field costs that field
 * alone. Most tests go through ReadBack, which starts from a fresh Data, so a field absent from
 * the text shows its initial value.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "game/save/Data.hpp"
#include "game/save/SaveJson.hpp"
#include "support/Balances.hpp"

using namespace skyfang;

namespace {

// Compared as a whole list, so a new, renamed or moved root key in Data has to be changed here
// too. The spellings are the stored ones and must stay as they are for existing saves to match.
const std::vector<std::string> RootOrder{
    "RateUsData", "TaskData", "SkinsData", "CoinsData", "CellData", "Reward", "SpeedUp",
    "OfflineEarnings", "DiamondData", "InterstitialData", "SettingsData", "Star", "Spin", "Tutorial",
    "FirstStart", "IsFirstGameStart", "UnlockSecondMap", "UnlockThirddMap", "UnlockImmunutyBooster",
    "UnlockSpeedBooster", "UnlockDoubleBooster"};

// A parse failure is recorded but the tree is still returned, so the caller's own checks run as
// well. Bad fields don't fail the helper; a caller that cares about them passes problems.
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
    EXPECT_FLOAT_EQ(d.DiamondData.TotalDiamond(), 100.0f);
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
    EXPECT_NE(json.find(R"("SpeedUp":{"SpeedUpCurrCount":5,"DateTime":0,"SecondsLeft":0.0})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("RateUsData":{"PlayCount":0,"RaitingIsDone":false})"), std::string::npos);
}

TEST(SaveJson, EveryFieldRoundTripsExactly) {
    Data d;
    sftest::SetCoins(d, 12.7f);
    sftest::SetDiamonds(d, 0.1f + 0.2f);
    d.SkinsData.NewCost = {100, 185, 2147483647};
    d.SkinsData.DiamondBuy = {true, false, true};
    d.SkinsData.Levels = {1, 2, 1};
    d.SettingsData.CurrentLanguage = "简体中文 \"quoted\"";
    d.OfflineEarnings.LastDateTime = "12/23/2026 09:30:00";
    d.UnlockThirddMap = true;
    Cell c;
    c.Index = 7;
    c.CellGO = {-1.1f, 0.0f, 3.3f};
    c.IsBusy = true;
    d.CellData.Cells = {c, Cell{}};
    const std::string json = SaveJson::Write(d);
    // 12.7f is really about 12.6999998 once widened to a double. Printing it as a double would
    // give that long text instead of the short one that still names the same float.
    EXPECT_NE(json.find("12.7"), std::string::npos) << "shortest float text: " << json;
    Data back = ReadBack(json);
    // Comparing the bits is stricter than comparing the values, which would take 0.0 and -0.0 as
    // equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(back.CoinsData.TotalCoins()), std::bit_cast<uint32_t>(d.CoinsData.TotalCoins()));
    EXPECT_EQ(back.DiamondData.TotalDiamond(), d.DiamondData.TotalDiamond());
    EXPECT_EQ(back.SkinsData.NewCost, d.SkinsData.NewCost);
    EXPECT_EQ(back.SkinsData.DiamondBuy, d.SkinsData.DiamondBuy);
    EXPECT_EQ(back.SettingsData.CurrentLanguage, d.SettingsData.CurrentLanguage);
    EXPECT_EQ(back.OfflineEarnings.LastDateTime, d.OfflineEarnings.LastDateTime);
    ASSERT_EQ(back.CellData.Cells.size(), 2u);
    EXPECT_EQ(back.CellData.Cells[0].Index, 7);
    EXPECT_EQ(back.CellData.Cells[0].CellGO.x, -1.1f);
    EXPECT_TRUE(back.CellData.Cells[0].IsBusy);
    EXPECT_TRUE(back.UnlockThirddMap);
    // Writing the tree again covers the stored fields not compared one by one above: a value lost
    // in reading would change the text.
    EXPECT_EQ(SaveJson::Write(back), json);
}

// Floats are read through doubles: every float's shortest text must still come back
// to the same bits.
TEST(SaveJson, FloatsReadBackBitForBitAcrossTheirRange) {
    // The seed is fixed, so a failure repeats with the same patterns. Unsigned overflow wraps by
    // definition, and using the result as raw bits spreads the floats over signs and exponents,
    // very small ones included.
    uint32_t bits = 12345;
    for (int i = 0; i < 20000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // JSON has no number for infinity or NaN, so those patterns can't make the trip.
        if (!std::isfinite(f)) continue;
        Data d;
        sftest::SetCoins(d, f);
        Data back = ReadBack(SaveJson::Write(d));
        ASSERT_EQ(std::bit_cast<uint32_t>(back.CoinsData.TotalCoins()), bits) << f;
    }
}

// The search text runs to the closing brackets of the list, so a fifth key in a cell would fail
// here, as would a change in key order.
TEST(SaveJson, CellsWriteOnlyTheirFourStoredFields) {
    Data d;
    d.CellData.Cells.emplace_back(sf::Vec3{1, 2, 3}, true);
    const std::string json = SaveJson::Write(d);
    EXPECT_NE(json.find(R"("Cells":[{"Index":0,"CellGO":{"x":1.0,"y":2.0,"z":3.0},"IsBusy":true,"IsOpen":false}])"),
              std::string::npos) << json;
}

TEST(SaveJson, MissingKeysKeepInitialValuesAndUnknownKeysAreIgnored) {
    // One text mixes an unknown key inside a known section, an unknown root key and missing
    // sections, with two known values that must still arrive.
    Data d = ReadBack(R"({"CoinsData":{"TotalCoins":250.5,"Bonus":3},"NotAKey":[1,2],"FirstStart":0})");
    EXPECT_EQ(d.SpeedUp.SpeedUpCurrCount, 5);
    EXPECT_FLOAT_EQ(d.DiamondData.TotalDiamond(), 100.0f);
    EXPECT_FLOAT_EQ(d.CoinsData.TotalCoins(), 250.5f);
    EXPECT_EQ(d.FirstStart, 0);
    EXPECT_EQ(d.CoinsData.Level, 0);
}

TEST(SaveJson, MistypedFieldsKeepTheirValueAndTheRestLoads) {
    struct Case { const char* json; const char* problem; };
    // A string, a fraction, a number too large for an int and a null each spoil one field. The
    // last case spoils the whole section, so its good value sits in Spin instead.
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
        // The good 12 is in SpeedUp for the first four cases and in Spin for the last. The other
        // DateTime stays 0, so the sum is 12 in each case.
        EXPECT_EQ(d.SpeedUp.DateTime + d.Spin.DateTime, 12) << c.json;
        ASSERT_EQ(problems.size(), 1u) << c.json;
        // rfind with position 0 is a prefix test: the path of the field is fixed, the wording
        // after it is free.
        EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    }
}

// One bad element costs that element only: a bad cell becomes a fresh cell in its place,
// a bad price keeps the place of the others.
TEST(SaveJson, ABadListElementIsReplacedInPlaceAndTheOthersLoad) {
    std::vector<std::string> problems;
    Data d = ReadBack(R"({"SkinsData":{"NewCost":[100,12.5,300,"x"],"Levels":[1,2],"DiamondBuy":[true,1,true]},
                         "CellData":{"Cells":[{"Index":2,"IsBusy":true},{"Index":"3","IsBusy":true},null]}})",
                      &problems);
    // 12.5 and "x" become 0 and 300 stays at index 2. Dropping the bad entries instead would move
    // 300 to index 1 and give it to another item.
    EXPECT_EQ(d.SkinsData.NewCost, (std::vector<int>{100, 0, 300, 0}));
    EXPECT_EQ(d.SkinsData.Levels, (std::vector<int>{1, 2}));
    // The number 1 doesn't count as true; it is a bad element and reads as false.
    EXPECT_EQ(d.SkinsData.DiamondBuy, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(d.CellData.Cells.size(), 3u);
    EXPECT_EQ(d.CellData.Cells[0].Index, 2);
    EXPECT_TRUE(d.CellData.Cells[0].IsBusy);
    EXPECT_EQ(d.CellData.Cells[1].Index, 0) << "a cell with one bad field keeps the rest";
    EXPECT_TRUE(d.CellData.Cells[1].IsBusy);
    EXPECT_FALSE(d.CellData.Cells[2].IsBusy) << "a null cell is a fresh cell";
    // Problems come in the order Read visits the fields, not in the order of the text: DiamondBuy
    // comes first although NewCost stands before it in the JSON.
    const std::vector<std::string> where{"SkinsData.DiamondBuy[1]", "SkinsData.NewCost[1]", "SkinsData.NewCost[3]",
                                         "CellData.Cells[1].Index", "CellData.Cells[2]"};
    ASSERT_EQ(problems.size(), where.size());
    for (size_t i = 0; i < where.size(); ++i) EXPECT_EQ(problems[i].rfind(where[i] + ":", 0), 0u) << problems[i];
}

// Numbers no field can hold are that field's problem, never a wrapped value or a lost file.
TEST(SaveJson, NumbersOutOfRangeKeepTheInitialValueAndTheRestLoads) {
    struct Case { const char* json; const char* problem; };
    // Each number fails at a different limit. 18446744073709551611 is 2^64 - 5 and would wrap to
    // -5, 9223372036854775807 cut to 32 bits would be -1, and -2147483649 is one below the
    // smallest int. 1e39 fits a double but no float, and 1e400 fits neither.
    const Case cases[] = {
        {R"({"Star":{"CurrentStar":18446744073709551611,"CurrentLevel":2}})", "Star.CurrentStar"},
        {R"({"Star":{"CurrentStar":9223372036854775807,"CurrentLevel":2}})", "Star.CurrentStar"},
        {R"({"Star":{"CurrentStar":-2147483649,"CurrentLevel":2}})", "Star.CurrentStar"},
        {R"({"Star":{"CurrentStar":1e39,"CurrentLevel":2}})", "Star.CurrentStar"},
        {R"({"Star":{"CurrentLevel":2},"CoinsData":{"TotalCoins":1e39}})", "CoinsData.TotalCoins"},
        {R"({"Star":{"CurrentLevel":2},"CoinsData":{"TotalCoins":-1e39}})", "CoinsData.TotalCoins"},
        {R"({"Star":{"CurrentLevel":2},"CoinsData":{"TotalCoins":1e400}})", "CoinsData.TotalCoins"},
        {R"({"Star":{"CurrentLevel":2,"CurrentStar":-1E+999}})", "Star.CurrentStar"},
        {R"({"Star":{"CurrentLevel":2},"CoinsData":{"TotalCoins":"1000"}})", "CoinsData.TotalCoins"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        Data d;
        // 55 is not the initial value, so finding it afterwards proves that Read left the field
        // alone rather than resetting it. ReadBack can't be used for this, as it makes its own
        // Data.
        sftest::SetCoins(d, 55);
        auto r = SaveJson::Read(c.json, d);
        ASSERT_TRUE(r.parsed) << c.json << ": " << r.error;
        EXPECT_EQ(d.Star.CurrentLevel, 2) << c.json;
        EXPECT_EQ(d.Star.CurrentStar, 0) << c.json;
        EXPECT_EQ(d.CoinsData.TotalCoins(), 55.0f) << c.json;
        ASSERT_EQ(r.problems.size(), 1u) << c.json;
        EXPECT_EQ(r.problems[0].rfind(c.problem, 0), 0u) << r.problems[0];
    }
    // The largest float still reads, and a string holding digits is text, not a number.
    Data d;
    // Read as a double, 3.4028235e38 lies slightly above the exact largest float and rounds down
    // to it. A plain comparison of the double with that limit would refuse a value that Write
    // itself can produce.
    ASSERT_TRUE(SaveJson::Read(R"({"CoinsData":{"TotalCoins":3.4028235e38},"SettingsData":{"CurrentLanguage":"1e400"}})",
                               d).problems.empty());
    EXPECT_EQ(d.CoinsData.TotalCoins(), std::numeric_limits<float>::max());
    sftest::SetCoins(d, -std::numeric_limits<float>::max());
    EXPECT_EQ(ReadBack(SaveJson::Write(d)).CoinsData.TotalCoins(), -std::numeric_limits<float>::max());
    EXPECT_EQ(d.SettingsData.CurrentLanguage, "1e400");
}

// 3.0 has no fraction to lose, unlike the 4.5 refused above. The other direction works too: 7
// without a point fills a float.
TEST(SaveJson, WholeNumbersWrittenAsFloatsAreAcceptedForInts) {
    Data d = ReadBack(R"({"CoinsData":{"Level":3.0,"TotalCoins":7}})");
    EXPECT_EQ(d.CoinsData.Level, 3);
    EXPECT_FLOAT_EQ(d.CoinsData.TotalCoins(), 7.0f);
}

TEST(SaveJson, TextThatIsNotAnObjectChangesNothing) {
    // "[1,2]" and "\"text\"" are valid JSON and still refused, because the root must be an object.
    // The cut-off object shows that the coins survive a failure in the middle of the text.
    for (const char* text : {"", "[1,2]", "{\"CoinsData\":", "\"text\"", "garbage"}) {
        Data d;
        sftest::SetCoins(d, 5);
        auto r = SaveJson::Read(text, d);
        EXPECT_FALSE(r.parsed) << text;
        EXPECT_FLOAT_EQ(d.CoinsData.TotalCoins(), 5.0f);
    }
}

TEST(SaveJson, PrettyPrintingStopsAtADepthNoSaveReaches) {
    // The brackets inside the string must stay untouched and must not shift the indentation.
    EXPECT_EQ(SaveJson::Pretty(R"({"a":[1,{"b":"]["}]})"), "{\n  \"a\": [\n    1,\n    {\n      \"b\": \"][\"\n    }\n  ]\n}");
    // A million nested lists once ran the printer off the end of the stack.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    // Text nested beyond the limit comes back unchanged, so the caller still gets its content.
    EXPECT_EQ(SaveJson::Pretty(deep), deep);
    // Exactly MaxPrettyDepth levels must still be laid out, so the limit itself is allowed; the
    // added line breaks make the result differ from the input.
    const std::string fine = std::string(SaveJson::MaxPrettyDepth, '[') + std::string(SaveJson::MaxPrettyDepth, ']');
    EXPECT_NE(SaveJson::Pretty(fine), fine);
}
