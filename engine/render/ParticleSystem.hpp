#pragma once
// A simple emitter of coloured circles (or sprites) that face the camera. Particles
// start in a sphere of shapeRadius around the object, fly along direction spread by
// a cone, fall with gravity, and blend size and colour from start to end over their
// lifetime. A cycle lasts main.duration seconds: a burst at its start, then
// rateOverTime per second; with main.loop the cycles repeat until Stop. It runs on
// game time and keeps its own random numbers, so it never disturbs the game's.
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/WorldDrawable.hpp"

namespace sf {

class Sprite;

class ParticleSystem : public WorldDrawable {
public:
    struct MainModule {
        float duration = 1;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 1;
        float startSpeed = 2;
        float startSize = 0.2f;
        float endSize = 0.05f;
        Color startColor = Color::White();
        Color endColor = Color::White().WithAlpha(0);
        float gravity = 0;          // world units per second squared, downwards
        int maxParticles = 300;
        float simulationSpeed = 1;
    } main;
    float rateOverTime = 20;
    int burstCount = 0;
    float shapeRadius = 0;
    Vec3 direction{0, 1, 0};
    float coneAngle = 30;           // degrees around direction
    const Sprite* sprite = nullptr; // null: circles
    uint32_t seed = 12345;

    void Play();
    // Stops emitting; the particles in the air live on unless clear is true.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    // Playing, or particles still in the air.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    float Time() const { return cycleTime; }

    void OnStart() override;
    void Update() override;
    void Collect(WorldPass& pass) override;
    // Advances by dt seconds of game time (Update calls it).
    void Simulate(float dt);

private:
    struct Particle {
        Vec3 position, velocity;
        float age = 0, life = 1;
    };
    float Random01();
    Vec3 RandomDirection();

    std::vector<Particle> particles;
    float cycleTime = 0;
    float emitDebt = 0;
    uint32_t state = 0;
    bool playing = false;
    bool started = false;
};

}  // namespace sf
