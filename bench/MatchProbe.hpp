#pragma once
// Proof that a benchmark timed a running match and not a frozen one: the match state,
// what the dragons ate and how far the bots flew over the timed frames, and (for drawn
// benches) how many pixels changed between frames. Finish() turns the proof into user
// counters and stops the bench with SkipWithError when the match did not run.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Bitmap.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/GameState.hpp"
#include "game/arena/bots/Bot.hpp"
#include "game/arena/bots/Player.hpp"

namespace skyfang::bench {

class MatchProbe {
public:
    // Call once the match should be running, before the timed frames.
    explicit MatchProbe(sf::Engine& engine) : engine(engine) {
        manager = engine.FindObjectOfType<GameManager>(true);
        for (Bot* b : engine.FindObjectsOfType<Bot>()) {
            subs.push_back(b->OnEat().Subscribe([this](sf::Transform&) { ++eaten; }));
            subs.push_back(b->OnDie().Subscribe([this] { ++eaten; }));
            if (dynamic_cast<Player*>(b)) continue;
            bots.emplace_back(b);
            last.push_back(b->transform().Position());
        }
        running = manager && IsRunning(manager->State());
    }
    // After each timed frame (outside the timing where it matters).
    void Frame() {
        for (size_t i = 0; i < bots.size(); ++i) {
            Bot* b = bots[i].Get();
            if (!b) continue;
            const sf::Vec3 p = b->transform().Position();
            distance += std::hypot(p.x - last[i].x, p.z - last[i].z);
            last[i] = p;
        }
        if (!manager || !IsRunning(manager->State())) running = false;
    }
    // Pixels that differ between this frame and the one compared before it.
    void ComparePixels(const sf::Bitmap& frame) {
        if (previous.width == frame.width && previous.height == frame.height) {
            size_t changed = 0;
            for (size_t i = 0; i + 3 < frame.rgba.size(); i += 4)
                if (frame.rgba[i] != previous.rgba[i] || frame.rgba[i + 1] != previous.rgba[i + 1] ||
                    frame.rgba[i + 2] != previous.rgba[i + 2])
                    ++changed;
            pixelsChanged += static_cast<double>(changed);
            ++comparisons;
        }
        previous = frame;
    }
    // Counters, and an error when the timed frames did not play a match.
    void Finish(benchmark::State& state, bool drawn) {
        const int s = manager ? static_cast<int>(manager->State()) : -1;
        state.counters["state"] = s;
        state.counters["eaten"] = eaten;
        state.counters["bot_distance"] = distance;
        if (drawn) state.counters["pixels_changed"] = comparisons ? pixelsChanged / comparisons : 0;
        if (!running) state.SkipWithError("the match was not running through the timed frames");
        else if (eaten == 0 || distance <= 0) state.SkipWithError("frozen match: nothing eaten or no bot moved");
        else if (drawn && pixelsChanged <= 0) state.SkipWithError("frozen picture: no pixel changed between frames");
    }

private:
    sf::Engine& engine;
    GameManager* manager = nullptr;
    std::vector<sf::Handle<Bot>> bots;
    std::vector<sf::Vec3> last;
    std::vector<sf::Subscription> subs;
    sf::Bitmap previous;
    double eaten = 0, distance = 0, pixelsChanged = 0;
    int comparisons = 0;
    bool running = false;
};

}  // namespace skyfang::bench
