#pragma once
// The whole game without a window, for tests: a temporary data folder, the options a
// headless run uses, the engine with every registered scene and the app's Runtime
// (all rooms, templates and persistent objects), stepped by hand.
//
//   sftest::HeadlessGame game;                 // or HeadlessGame({.seed = 7, .ads = "reward"})
//   game.LoadScene("Merge");                   // built at the end of one frame
//   game.Click({400, 300});
//   game.StepSeconds(2.5);
//   EXPECT_TRUE(game.engine().FindObjectOfType<Panel>());
//
// The destructor quits as a player closing the game would (every OnQuit runs, every
// store is written), then tears down in the app's order.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Options.hpp"
#include "engine/core/Engine.hpp"
#include "support/TempDir.hpp"

namespace sf { class Input; }
namespace skyfang { class Runtime; }

namespace sftest {

struct GameSetup {
    uint64_t seed = 1;
    std::optional<int> deviceMemoryMb;   // unset: the machine's own
    std::string ads = "manual";          // manual | reward | fail
    std::optional<bool> network;
    bool autoplay = false;
    // Empty: a fresh temporary folder, removed afterwards. Set it to start again on
    // the files an earlier game left (a second run of the same player).
    std::filesystem::path dataDir;
    // Runs before the engine exists: write a save or settings into the data folder.
    std::function<void(const std::filesystem::path& dataDir)> prepare;
    // Last word on the options (screenshots, window size, ...).
    std::function<void(skyfang::Options&)> adjust;
};

class HeadlessGame {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    explicit HeadlessGame(GameSetup setup = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    sf::Engine& engine() { return *eng; }
    skyfang::Runtime& runtime() { return *rt; }
    const skyfang::Options& options() const { return opts; }
    const std::filesystem::path& DataDir() const { return opts.dataDir; }
    sf::Scene& Scene() { return eng->ActiveScene(); }
    // The input room; fails the test if the Runtime has none.
    sf::Input& input();

    // Loads the scene (by name or build index) and steps the frame that builds it.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Frames of 1/60 s, each followed by the Runtime's after-frame work, as in the app.
    // Stops early once the game has quit.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until pred holds or maxSeconds of game time have passed; true if it held.
    bool StepUntil(const std::function<bool()>& pred, double maxSeconds = 10);

    // Primary pointer, in drawable pixels. Click presses in one frame and releases in
    // the next; Drag moves in `frames` even steps between press and release.
    void PointerDown(sf::Vec2 at);
    void PointerMove(sf::Vec2 to);
    void PointerUp(sf::Vec2 at);
    void Click(sf::Vec2 at);
    void Drag(sf::Vec2 from, sf::Vec2 to, int frames = 10);

    // Quit as the app does at the end of a run: OnQuit everywhere, stores written.
    void Quit();

private:
    std::unique_ptr<TempDir> temp;
    skyfang::Options opts;
    std::unique_ptr<sf::Engine> eng;
    std::unique_ptr<skyfang::Runtime> rt;
};

}  // namespace sftest
