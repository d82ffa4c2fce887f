// Prefs, Resources and the random source: the engine's stores of values.
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/FileIO.hpp"
#include "support/TempDir.hpp"

namespace {

// Parent folders are made first because an ofstream creates the file but no directory. A second
// call on the same path truncates it, so tests can replace a file's whole text. The stream is a
// temporary, closed at the end of its statement, so the text is on disk before the caller's next
// line.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Read(const std::filesystem::path& file) {
    std::string text;
    sf::ReadTextFile(file, text);
    return text;
}

TEST(Prefs, RoundTripKeepsTypesAndShortFloats) {
    sftest::TempDir dir;
    {
        // p ends with this block, so what q returns further down can come only from the saved
        // file.
        sf::Prefs p(dir / "prefs.json");
        p.SetInt("FirstPlay", 1);
        p.SetFloat("Volume", 0.3f);
        p.SetString("Name", "龙 \"quoted\"");
        p.SetInt("Gone", 5);
        // Deleted before the save, so the key must be absent from the file as well as from memory.
        p.DeleteKey("Gone");
        ASSERT_TRUE(p.Save());
    }
    EXPECT_NE(Read(dir / "prefs.json").find("0.3"), std::string::npos);
    // 0.3f widened to double prints as 0.30000001192092896. The file must hold the shortest
    // decimal that still reads back as the same float.
    EXPECT_EQ(Read(dir / "prefs.json").find("0.30000001"), std::string::npos);
    sf::Prefs q(dir / "prefs.json");
    q.Load();
    EXPECT_EQ(q.GetInt("FirstPlay"), 1);
    // Exact comparison on purpose: the short text has to restore the very same float, not one
    // close to it.
    EXPECT_EQ(q.GetFloat("Volume"), 0.3f);
    EXPECT_EQ(q.GetString("Name"), "龙 \"quoted\"");
    EXPECT_FALSE(q.HasKey("Gone"));
    EXPECT_EQ(q.GetInt("Missing", 7), 7);
    EXPECT_EQ(q.GetInt("Volume", -1), -1);  // a float key read as an int gives the default
}

TEST(Prefs, DamagedFileIsKeptAsideAndStartsEmpty) {
    sftest::TempDir dir;
    // The first entry is well formed and only the tail is broken. FirstPlay must still be absent
    // after loading: a file that does not parse as a whole yields no values.
    Write(dir / "prefs.json", "{\"FirstPlay\": {\"i\": 1}, trailing garbage");
    sf::Prefs p(dir / "prefs.json");
    p.Load();
    EXPECT_FALSE(p.HasKey("FirstPlay"));
    int asides = 0;
    // The kept file's name has an ending this test does not fix, so the folder is searched by
    // prefix. rfind with position 0 matches only at the start of the name.
    for (auto& e : std::filesystem::directory_iterator(dir.Path()))
        if (e.path().filename().string().rfind("prefs.json.unreadable", 0) == 0) {
            ++asides;
            EXPECT_EQ(Read(e.path()), "{\"FirstPlay\": {\"i\": 1}, trailing garbage");
        }
    EXPECT_EQ(asides, 1);
    // Entries of the wrong shape are skipped, the rest is kept.
    Write(dir / "prefs.json", R"({"a": {"i": 1}, "b": 3, "c": {"i": 99999999999}, "d": {"s": "x"},
                                  "e": {"i": 18446744073709551615}, "f": {"f": 1e300}})");
    // Loads again into the same object. "b" is a bare number instead of a typed entry, "c" is
    // above the int maximum 2147483647, "e" is 2^64-1, which narrowing would turn into -1, and
    // 1e300 is above the largest float, about 3.4e38. Each costs only its own key.
    p.Load();
    EXPECT_EQ(p.GetInt("a"), 1);
    EXPECT_FALSE(p.HasKey("b"));
    EXPECT_FALSE(p.HasKey("c"));
    EXPECT_FALSE(p.HasKey("e"));  // not -1
    EXPECT_FALSE(p.HasKey("f"));  // not infinity
    EXPECT_EQ(p.GetString("d"), "x");
}

TEST(Prefs, AByteThatIsNotUtf8CostsOnlyItsOwnValue) {
    sftest::TempDir dir;
    // The byte 0xFF occurs nowhere in valid UTF-8, while the JSON around it is sound. The hex
    // escape ends at the backslash of the closing quote.
    std::ofstream(dir / "prefs.json") << "{\"Name\": {\"s\": \"Ab\xff\"}, \"Keys\": {\"s\": \"Up=W\"}, \"n\": {\"i\": 7}}";
    sf::Prefs p(dir / "prefs.json");
    p.Load();
    EXPECT_EQ(p.GetString("Keys"), "Up=W");
    EXPECT_EQ(p.GetInt("n"), 7);
    // EF BF BD is U+FFFD, the replacement character, put in place of the one bad byte; "Ab" before
    // it survives.
    EXPECT_EQ(p.GetString("Name"), "Ab\xEF\xBF\xBD");
    bool kept = false;
    for (auto& e : std::filesystem::directory_iterator(dir.Path()))
        kept = kept || e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0;
    EXPECT_TRUE(kept) << "the file as it was is kept";
}

TEST(Prefs, EngineWritesThemOnPauseAndQuit) {
    sftest::TempDir dir;
    sf::EngineConfig cfg;
    cfg.dataDir = dir.Path();
    {
        sf::Engine engine(cfg);
        engine.prefs().SetInt("k", 1);
        // Pausing has to write at once: the next line reads the file while the engine is still
        // running.
        engine.SetAppPaused(true);
        EXPECT_NE(Read(dir / "prefs.json").find("\"k\""), std::string::npos);
        // Set after the pause wrote the file, so the second engine can find "q" only if a later
        // write took place as the first one ended.
        engine.prefs().SetInt("q", 2);
        engine.Quit();
    }
    sf::Engine again(cfg);
    EXPECT_EQ(again.prefs().GetInt("q"), 2);
}

struct Settings {
    int StarWin = 3;
    std::vector<int> RankCount;
    struct Row {
        std::string name;
        float price = 0;
        void Read(sf::AssetReader& r) { r.Read("name", name); r.Read("price", price); }
    };
    std::vector<Row> rows;
    // Resources fills a record through this method. Optional leaves the member's initial value
    // when the key is absent, Read makes absence an error. Each element of rows goes through
    // Row::Read in turn, which gives error paths such as rows[0].price.
    void Read(sf::AssetReader& r) {
        r.Optional("StarWin", StarWin);
        r.Read("RankCount", RankCount);
        r.Optional("rows", rows);
    }
};

TEST(Resources, LoadsOnceAndHandsOutTheSameObject) {
    sftest::TempDir dir;
    Write(dir / "Static/Settings.json", R"({"RankCount": [1, 2, 3], "rows": [{"name": "a", "price": 1.5}]})");
    Write(dir / "Logins 1.txt", "line one\nline two\n");
    sf::Resources res(dir.Path());
    // Names are given without extension: Load finds the .json file, LoadText the .txt file. The
    // reference points to an object the store keeps, so it is compared by address below.
    const Settings& s = res.Load<Settings>("Static/Settings");
    EXPECT_EQ(s.StarWin, 3);  // absent: the record's own value
    EXPECT_EQ(s.RankCount, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.rows.at(0).price, 1.5f);
    Write(dir / "Static/Settings.json", "{}");  // later changes are not seen: it was read once
    EXPECT_EQ(&res.Load<Settings>("Static/Settings"), &s);
    EXPECT_EQ(res.LoadText("Logins 1"), "line one\nline two\n");
    EXPECT_TRUE(res.Exists("Static/Settings"));
    EXPECT_FALSE(res.Exists("Static/None"));
}

TEST(Resources, ErrorsNameTheFileAndTheField) {
    sftest::TempDir dir;
    struct Bad {
        const char* text;
        const char* field;
        const char* reason;
    };
    // An empty field marks a fault of the whole document: a wrong top level or text the parser
    // refuses. 1e999 exceeds even a double, so parsing fails with no field. 1e300 fits a double
    // but not a float, so the fault is found on reading rows[0].price. 2147483648 and -2147483649
    // lie one step outside int.
    const Bad cases[] = {
        {R"({"StarWin": 1})", "RankCount", "missing"},
        {R"({"RankCount": [1, "two"]})", "RankCount[1]", "expected an integer, found a string"},
        {R"({"RankCount": 5})", "RankCount", "expected a list"},
        {R"({"RankCount": [], "StarWin": 2.5})", "StarWin", "expected an integer, found a decimal number"},
        {R"({"RankCount": [], "rows": [{"name": "a", "price": "x"}]})", "rows[0].price", "expected a number"},
        {R"({"RankCount": [], "rows": [{"price": 1}]})", "rows[0].name", "missing"},
        {R"([1, 2])", "", "expected an object"},
        {R"({"RankCount": [1,)", "", "not valid JSON"},
        // Out of range is said so, never wrapped round or cast with undefined results.
        {R"({"RankCount": [18446744073709551615]})", "RankCount[0]", "out of range"},
        {R"({"RankCount": [2147483648]})", "RankCount[0]", "out of range"},
        {R"({"RankCount": [-2147483649]})", "RankCount[0]", "out of range"},
        {R"({"RankCount": [1e300]})", "RankCount[0]", "out of range"},
        {R"({"RankCount": [-99999999999999999999999]})", "RankCount[0]", "out of range"},
        {R"({"RankCount": [], "rows": [{"name": "a", "price": 1e999}]})", "", "number overflow"},
        {R"({"RankCount": [], "rows": [{"name": "a", "price": 1e300}]})", "rows[0].price", "out of range"},
    };
    for (auto& c : cases) {
        Write(dir / "Static/Settings.json", c.text);
        // A new store for each case, since a store reads a file once and the path is the same
        // every time.
        sf::Resources res(dir.Path());
        try {
            res.Load<Settings>("Static/Settings");
            // Reached only when Load did not throw. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const sf::AssetError& e) {
            EXPECT_EQ(e.file, (dir / "Static/Settings.json").string()) << c.text;
            EXPECT_EQ(e.field, c.field) << c.text;
            EXPECT_NE(e.reason.find(c.reason), std::string::npos) << c.text << ": " << e.reason;
            EXPECT_NE(std::string(e.what()).find("Settings.json"), std::string::npos);
        }
    }
    sf::Resources res(dir.Path());
    EXPECT_THROW(res.Load<Settings>("Static/Missing"), sf::AssetError);
    EXPECT_THROW(res.LoadText("Nothing"), sf::AssetError);
}

TEST(Random, SameSeedSameNumbersAndRangesHold) {
    sf::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        auto x = a.Next();
        EXPECT_EQ(x, b.Next());
        // Two seeds may agree on single draws, so one difference within the hundred is enough; a
        // and b must agree on every draw.
        differs = differs || x != c.Next();
    }
    EXPECT_TRUE(differs);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Integer arguments give whole numbers from -2 to 2. The float call below is checked with
        // its upper bound included.
        int v = a.Range(-2, 3);  // max exclusive
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        seen.insert(v);
        float f = a.Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
        float u = a.Value();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
    }
    // All five values must turn up. With 2000 draws a missing one would mean a skewed range, and
    // the fixed seed makes the outcome repeatable.
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives its first argument back.
    EXPECT_EQ(a.Range(4, 4), 4);
    EXPECT_EQ(a.Range(4, 1), 4);
}

// Two fixed-step runs with one seed see the same random numbers at the same frames.
TEST(Random, FixedStepRunsWithOneSeedRepeat) {
    // Each run builds its own engine, so no generator state passes from one run to the next.
    auto run = [](uint64_t seed) {
        sf::EngineConfig cfg;
        cfg.seed = seed;
        sf::Engine engine(cfg);
        // Both hooks draw from the engine's one generator and append to one list. A change in how
        // fixed steps and frames interleave would therefore change the numbers too, not just their
        // order.
        struct Roller : sf::Component {
            std::vector<int>* out;
            explicit Roller(std::vector<int>* o) : out(o) {}
            void PhysicsStep() override { out->push_back(engine().random().Range(0, 1000)); }
            void Update() override { out->push_back(static_cast<int>(engine().random().Value() * 1000)); }
        };
        std::vector<int> out;
        engine.ActiveScene().CreateObject("r").AddComponent<Roller>(&out);
        for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);
        return out;
    };
    auto first = run(7);
    EXPECT_EQ(first.size(), 120u + 100u);  // 120 frames, 100 fixed steps of 0.02 s in 2 s
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
}

}  // namespace
