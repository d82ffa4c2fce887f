/*
 * Runs the engine without the full game and checks how it moves from the consent scene through the
 * logo scene to the hangar and the maps, and how the loading screen covers each change. The
 * fixture builds an engine over a temporary directory, registers the scene table and keeps the
 * Loader that the bootstrap made. Tests then request a scene, step time forward in small frames
 * and read the active scene, the save and the cover. Preferences and save live in that directory,
 * so a second Boot acts as a restart of the same installation. Two tests at the top need no engine
 * and check the map rotation and the fill curve as plain functions.
 */
#include <gtest/gtest.h>

#include "support/FoundationFixture.hpp"
#include "engine/platform/Device.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/scenes/DataManager.hpp"
#include "game/windows/Loader.hpp"
#include "game/autoplay/AutoplaySwitch.hpp"
#include "game/foundation/SceneOrder.hpp"
#include "game/config/SceneSettings.hpp"
#include "game/frontend/UserInfo.hpp"
#include "game/scenes/ConsentScene.hpp"
#include "game/scenes/MergeLogoScene.hpp"

using namespace skyfang;

namespace {

class SceneFlow : public ::testing::Test, public sftest::FoundationFixture {
protected:
    // A test that calls Boot again gets a fresh engine over the same directory, but loadedCount is
    // not reset and runs on.
    SceneFlow() { Boot(); }

    void Boot(bool autoplay = false) {
        // Makes Boot usable as a restart; on the first call there is no engine yet and the guard
        // in TearDownEngine skips the unloading.
        TearDownEngine();
        sf::EngineConfig cfg;
        cfg.dataDir = dir.Path();
        engine = std::make_unique<sf::Engine>(cfg);
        AutoplaySwitch::Set(*engine, autoplay);
        // Reads the same file on each Boot, which is how a stored first-play flag reaches the next
        // start.
        engine->prefs() = sf::Prefs(dir / "prefs.json");
        engine->prefs().Load();
        tweens = std::make_unique<sf::Tweens>(*engine);
        engine->AddSubsystem(tweens.get());
        auto& sm = engine->scenes();
        for (auto& e : SceneOrder::Table) {
            // Stays empty for table rows other than the two below, so those scenes are registered
            // by name and index with no content of their own.
            std::function<void(sf::Scene&)> build;
            if (e.buildIndex == SceneOrder::Consent) build = BuildConsentScene;
            if (e.buildIndex == SceneOrder::MergeLogo) build = BuildMergeLogoScene;
            sm.Register({std::string(e.name), e.buildIndex, build});
        }
        Loader::RegisterTemplate(*engine);
        DataManager::Bootstrap(*engine);
        // Looked up anew on each Boot, because the Loader of the previous engine is gone with it.
        loader = engine->FindObjectOfType<Loader>(true);
        ASSERT_NE(loader, nullptr);
        loader->Loaded.Subscribe(*loader, [this] { ++loadedCount; });
    }
    ~SceneFlow() override { TearDownEngine(); }
    // The app's order: scene objects go while the rooms exist, then the rooms, then the engine.
    void TearDownEngine() {
        if (engine) engine->scenes().UnloadAll();
        // Tweens was built on a reference to the engine, so it has to go before the engine does.
        tweens.reset();
        engine.reset();
    }
    void Run(float seconds) {
        // Steps in frames of 0.02 s. The float sum can end one frame early or late, so tests leave
        // a margin around the moments they check.
        for (float t = 0; t < seconds; t += 0.02f) engine->Step(0.02f);
    }
    int Active() { return engine->scenes().ActiveBuildIndex(); }
    Data& Save() { return DataSaver::Instance(*engine)->Saver; }
    bool CoverShown() { return loader->loadingScreen->ActiveInHierarchy(); }

    std::unique_ptr<sf::Tweens> tweens;
    Loader* loader = nullptr;
    int loadedCount = 0;
};

// Builds settings whose rows carry consecutive build indices from the first arena on, each with
// the rank that opens it. Ranks {0, 2, 3} give rows 0, 1 and 2, opened at ranks 0, 2 and 3.
SceneSettings Maps(std::initializer_list<int> ranks) {
    SceneSettings s;
    int index = SceneOrder::FirstArena;
    for (int r : ranks) s.SceneList.push_back({index++, r});
    return s;
}

}  // namespace

TEST(MapRotation, RunsOverTheMapsTheRankHasOpened) {
    // Here start is the stored row before the first call, and rows are the results expected from
    // successive calls.
    struct Case { std::initializer_list<int> ranks; int rank; int start; std::vector<int> rows; };
    const Case cases[] = {
        {{0, 2, 3}, 0, 0, {0, 0, 0}},        // one map open: always row 0
        {{0, 2, 3}, 5, 0, {1, 2, 0, 1}},     // three open
        {{0, 2, 3}, 2, 0, {1, 0, 1}},        // two open
        {{0, 2, 3}, 0, 2, {0}},              // a rank-down index past the open maps wraps
        {{1, 2}, 0, 0, {0, 0}},              // nothing open: row 0
        {{0, 2, 3}, 5, -7, {0, 1}},          // a negative stored index starts over
        {{0, 2, 3}, 5, 2147483647, {0}},
    };
    for (const Case& c : cases) {
        const SceneSettings s = Maps(c.ranks);
        // NextMapRow takes n by reference and writes the chosen row back, so each call goes on
        // from the last. At rank 5 with three maps open, 0 leads to 1, 2, 0 and 1. The largest int
        // as a start has to give row 0 without overflowing on the step to the next row.
        int n = c.start;
        for (int want : c.rows) {
            EXPECT_EQ(Loader::NextMapRow(s, c.rank, n), want) << "rank " << c.rank << " start " << c.start;
            EXPECT_EQ(n, want);
        }
    }
    // A rank-up that opens a map can land on it at once.
    const SceneSettings s = Maps({0, 2, 3});
    int n = 0;
    EXPECT_EQ(Loader::NextMapRow(s, 2, n), 1);
}

// The frame time t is held to 0..1 and shaped as 3t² - 2t³, and the fill covers that share of what
// is left to 1. For t = 0.1 the share is 0.03 - 0.002 = 0.028, so 0.5 becomes 0.514. A t of 4
// fills the bar and a t of -1 leaves it where it was.
TEST(MapRotation, SmoothFillStepsTowardsFullByTheFrameTime) {
    EXPECT_FLOAT_EQ(Loader::SmoothFill(0.25f, 0), 0.25f);
    EXPECT_FLOAT_EQ(Loader::SmoothFill(0.0f, 0.5f), 0.5f);   // 3/4 - 2/8
    EXPECT_FLOAT_EQ(Loader::SmoothFill(0.5f, 0.1f), 0.5f + 0.5f * 0.028f);
    EXPECT_FLOAT_EQ(Loader::SmoothFill(0.3f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Loader::SmoothFill(0.3f, 4.0f), 1.0f);
    EXPECT_FLOAT_EQ(Loader::SmoothFill(0.3f, -1.0f), 0.3f);
}

TEST_F(SceneFlow, FirstStartShowsTheConsentThenMergeLogoLeadsIntoTheFirstMatch) {
    engine->scenes().LoadScene(SceneOrder::Consent);
    Run(0.1f);
    auto* info = engine->FindObjectOfType<UserInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->UserPanel->ActiveSelf());
    EXPECT_FALSE(info->LogoPanel->ActiveSelf());
    EXPECT_FALSE(CoverShown()) << "no loading screen in the consent scene";
    Run(3);
    EXPECT_EQ(Active(), SceneOrder::Consent) << "without autoplay the consent waits for the player";
    info->UserAccect();
    EXPECT_EQ(engine->prefs().GetInt(UserInfo::FirstPlayKey), 1);
    // Together with the next run this brackets the wait after accepting: still in the consent
    // scene at 0.9 s, moved on by 1.2 s.
    Run(0.9f);
    EXPECT_EQ(Active(), SceneOrder::Consent);
    Run(0.3f);
    // MergeLogo's logn asks for a map at once: the first match goes to row 0.
    EXPECT_EQ(Save().SettingsData.LevelCount, 1);
    Run(0.2f);
    EXPECT_EQ(Active(), SceneOrder::Beach);
    EXPECT_EQ(Save().SettingsData.NumberOfScene, 0);
    EXPECT_TRUE(CoverShown());
    // The cover lasts for Duration, and Loaded fires once when its animation ends.
    Run(loader->Duration() + 0.1f);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(loadedCount, 1);
    EXPECT_FLOAT_EQ(loader->loadingImage->fillAmount, 1.0f);

    // The next start skips the consent and goes to the hangar after a second.
    engine->Quit();
    // Objects found in the first engine, such as info, are dead from here on, so UserInfo is
    // looked up again below.
    Boot();
    engine->scenes().LoadScene(SceneOrder::Consent);
    Run(0.1f);
    EXPECT_FALSE(engine->FindObjectOfType<UserInfo>()->UserPanel->ActiveSelf());
    Run(1.0f);
    EXPECT_EQ(Active(), SceneOrder::Merge);
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(Save().SettingsData.LevelCount, 1) << "the counter lives in the save";
}

TEST_F(SceneFlow, AutoplayAcceptsTheConsent) {
    // The constructor has already booted without autoplay, so the engine is rebuilt with the
    // switch on.
    Boot(true);
    engine->scenes().LoadScene(SceneOrder::Consent);
    Run(2.5f);
    EXPECT_EQ(engine->prefs().GetInt(UserInfo::FirstPlayKey), 1);
    EXPECT_TRUE(SceneOrder::IsArena(Active()));
}

TEST_F(SceneFlow, EachArenaLoadCountsAMatchAndRotatesOverTheOpenMaps) {
    engine->scenes().LoadScene(SceneOrder::Merge);
    Run(0.1f);
    Save().Star.CurrentLevel = 3;
    loader->OnStart();  // takes the rank record
    std::vector<int> visited;
    for (int i = 0; i < 4; ++i) {
        loader->LoadScene();
        Run(0.2f);
        EXPECT_TRUE(CoverShown());
        visited.push_back(Active());
        // Lets the loading finish before the next request, since a request made during a load is
        // dropped.
        Run(loader->Duration() + 0.1f);
    }
    // The stored row starts at 0 and moves on before each load, so the rows are 1, 2, 0, 1 and
    // Beach, row 0, comes third.
    EXPECT_EQ(visited, (std::vector<int>{SceneOrder::Farm, SceneOrder::Japan, SceneOrder::Beach, SceneOrder::Farm}));
    EXPECT_EQ(Save().SettingsData.LevelCount, 4);
    // The hangar's own animation was cut short by the first map load.
    EXPECT_EQ(loadedCount, 4);
}

TEST_F(SceneFlow, ASecondRequestWhileAMapLoadsIsIgnored) {
    engine->scenes().LoadScene(SceneOrder::Merge);
    Run(0.1f);
    Save().Star.CurrentLevel = 3;
    loader->OnStart();
    loader->LoadScene();
    // If this call were taken, the count would be 2 and the row would have moved on to 2.
    loader->LoadScene();
    Run(0.2f);
    EXPECT_EQ(Active(), SceneOrder::Farm);
    EXPECT_EQ(Save().SettingsData.LevelCount, 1);
    EXPECT_EQ(Save().SettingsData.NumberOfScene, 1);
}

TEST_F(SceneFlow, WithoutItsBarTheLoaderCountsTheMatchButStays) {
    engine->scenes().LoadScene(SceneOrder::Merge);
    Run(0.1f);
    // Empties the reference to the bar. The match is counted before the bar is needed, so the save
    // changes although the scene does not.
    loader->loadingImage.Reset();
    loader->LoadScene();
    Run(0.5f);
    EXPECT_EQ(Active(), SceneOrder::Merge);
    EXPECT_EQ(Save().SettingsData.LevelCount, 1);
}

// Builds its own engine instead of using Boot, because the Device has to exist before the Loader
// is made.
TEST_F(SceneFlow, LowMemoryLengthensLaterAnimationsOnly) {
    TearDownEngine();
    sf::EngineConfig cfg;
    cfg.dataDir = dir.Path();
    engine = std::make_unique<sf::Engine>(cfg);
    tweens = std::make_unique<sf::Tweens>(*engine);
    engine->AddSubsystem(tweens.get());
    sf::Device device(*engine, sf::DeviceConfig{4000, std::nullopt});
    engine->scenes().Register({"Merge", SceneOrder::Merge, nullptr});
    Loader::RegisterTemplate(*engine);
    engine->scenes().LoadScene(SceneOrder::Merge);
    engine->Step(0.02f);
    // A loader made while a scene other than the consent runs starts its screen at once.
    DataManager::Bootstrap(*engine);
    loader = engine->FindObjectOfType<Loader>(true);
    ASSERT_NE(loader, nullptr);
    // Duration already reads 6 s, while the animation that started with the Loader still runs for
    // 2 s.
    EXPECT_FLOAT_EQ(loader->Duration(), 6.0f);
    Run(2.1f);
    EXPECT_FALSE(CoverShown()) << "the first animation kept the editor length of 2 s";
    // This load starts a new animation with the longer length: the cover is still up after 3 s and
    // gone after 6.2 s.
    engine->scenes().LoadScene(SceneOrder::Merge);
    Run(3.0f);
    EXPECT_TRUE(CoverShown());
    Run(3.2f);
    EXPECT_FALSE(CoverShown());
}
