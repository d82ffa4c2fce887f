#pragma once
// The tween room: every running tween and sequence, advanced once a frame in the
// Update phase (after components' Update, before routines), on game time unless a
// tween asks for unscaled time. It registers itself as the engine's service while it
// lives (engine.Get<sf::Tweens>()); the owner adds it to the engine's subsystems.
// A tween made during a frame starts counting from the next frame, so a one-second
// tween made at time T ends at the first frame whose time reaches T + 1.
// Tweens may be created, killed and added to sequences from inside tween callbacks.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Subsystem.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tween.hpp"

namespace sf {

class Engine;

class Tweens : public Subsystem {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;

    Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // Fades the alpha of a colour property, keeping its r, g, b as they are when it plays.
    Tween Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration);
    // Calls back after delay seconds (an empty tween with a delay).
    Tween DelayedCall(float delay, std::function<void()> callback);
    Sequence NewSequence();

    // Kills the top-level tweens with that id (see Tween::SetId); returns how many.
    int Kill(const void* id, bool complete = false);
    void KillAll();
    // Running top-level tweens and sequences.
    size_t ActiveCount() const;

    void Update(Engine& engine, float dt) override;

private:
    template <class T>
    Tween Add(std::shared_ptr<T> core);

    Engine& engine;
    std::vector<std::shared_ptr<TweenCore>> active;
    std::vector<std::shared_ptr<TweenCore>> incoming;
    bool updating = false;
};

}  // namespace sf
