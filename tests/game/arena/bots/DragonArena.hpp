#pragma once
// A small real arena for the dragons' tests: the app's runtime (drawing, input,
// physics, navigation ...), the one arena scene builder fed with a little map made
// here (a few objects per group where the test puts them, no bots unless asked), a
// temporary data folder, a fixed seed, 60 frames per second. There is no countdown:
// the match stays in None (nothing moves) until a test switches the state.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.hpp"
#include "app/Runtime.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/MapData.hpp"
#include "game/arena/StartPanel.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/save/DataSaver.hpp"
#include "game/scenes/ArenaScene.hpp"
#include "support/TempDir.hpp"

namespace dragontest {

inline skyfang::MapData SmallMap() {
    skyfang::MapData m;
    // The name picks the booster placements (Maps/Boosters/beach.json): a ring about
    // 18 units from the centre, clear of where the tests put things.
    m.name = "beach";
    m.lengthSession = 60;
    m.ground.size = {80, 80};
    m.spawnPointsPlayer = {{0, 0, 0}};
    m.spawnPoints = {{-30, 0, -30}, {30, 0, -30}, {-30, 0, 30}, {30, 0, 30}};
    for (int l = 0; l < 10; ++l) m.levels.push_back({10, 0.25f});
    m.Multiplayer = {1, 1.5f, 2.2f};
    m.bots.totalCount = 0;
    m.bots.speedWeakBots = std::vector<float>(10, 4);
    m.bots.speedStrongBots = std::vector<float>(10, 5);
    m.player.speed = std::vector<float>(10, 6);
    m.player.levelVibration = 2;
    m.groups.resize(skyfang::MapData::GroupCount);
    for (int g = 0; g < 10; ++g) {
        m.groups[static_cast<size_t>(g)].Score = g + 1;
        m.groups[static_cast<size_t>(g)].MinLevel = g;
    }
    return m;
}

struct DragonArena : testing::Test {
    sftest::TempDir dir;
    skyfang::MapData map = SmallMap();
    std::unique_ptr<sf::Engine> engine;
    std::unique_ptr<skyfang::Runtime> runtime;
    skyfang::Player* player = nullptr;
    skyfang::GameManager* manager = nullptr;

    // An object of group g far out at x (the tests move them where they need them).
    void AddObject(int group, sf::Vec3 at, const std::string& templ = "Pebble") {
        map.groups[static_cast<size_t>(group)].objects.push_back({templ, at, 0, 1});
    }
    // Builds the arena; arenaWins is the save's arena-win counter, currentSkin the
    // dragon on the hangar's showcase.
    void Start(int memoryMb = 8192, int arenaWins = 0, int currentSkin = 0, uint64_t seed = 1) {
        skyfang::Options o;
        o.dataDir = dir.Path();
        o.headless = true;
        o.fixedDt = true;
        o.seed = seed;
        o.deviceMemoryMb = memoryMb;
        sf::EngineConfig cfg;
        cfg.dataDir = o.dataDir;
        cfg.seed = seed;
        engine = std::make_unique<sf::Engine>(cfg);
        skyfang::RegisterScenes(*engine);
        engine->scenes().Register({"dragons", 90, [this](sf::Scene& s) { skyfang::BuildArenaScene(s, map, "dragons.json"); }});
        runtime = std::make_unique<skyfang::Runtime>(*engine, o);
        if (auto* save = skyfang::DataSaver::Instance(*engine)) {
            save->Saver.CoinsData.Level = arenaWins;
            save->Saver.SkinsData.CurrentSkin = currentSkin;
        }
        ASSERT_TRUE(engine->scenes().LoadScene("dragons"));
        engine->Step(0);
        // The tests switch the match state themselves: no countdown.
        if (auto* countdown = Find<skyfang::StartPanel>()) engine->Destroy(*countdown);
        engine->Step(1.0f / 60.0f);
        player = Find<skyfang::Player>();
        manager = Find<skyfang::GameManager>();
        ASSERT_TRUE(player && manager);
    }
    void TearDown() override {
        if (engine) engine->scenes().UnloadAll();
        runtime.reset();
        engine.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(1.0f / 60.0f);
    }
    void Run(double seconds) {
        const double until = engine->time().time + seconds - 1e-9;
        while (engine->time().time < until) engine->Step(1.0f / 60.0f);
    }
    template <class T>
    T* Find() const { return engine->FindObjectOfType<T>(true); }
    // Raises a dragon to a level through awards of its level's points.
    void GrowTo(skyfang::Bot& b, int level) {
        const auto* levels = Find<skyfang::LevelManager>();
        while (b.Level() < level) {
            b.AddScore(levels->MaxScoreOf(b.Level()), false);
            b.LvlUp();
        }
    }
    // Puts a thing where a dragon is; the contact comes with the next physics steps.
    void MoveTo(sf::GameObject& obj, sf::Vec3 at) {
        obj.transform().SetPosition(at);
        for (auto* c : obj.GetComponentsInChildren<sf::Collider>(true)) c->SyncTransform();
    }
};

}  // namespace dragontest
