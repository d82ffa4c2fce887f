/*
 * Moves particles in world space and projects them to screen shapes when drawn. Update hands frame
 * time to Simulate, which ages, moves and removes particles before asking Emit for new ones;
 * Collect then reads the same list without changing it. Emit seeds the random state if Play has
 * not, because the generator cannot run from zero.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldMath.hpp"
#include "engine/render/WorldPass.hpp"

namespace sf {

// A Play or Stop made before this call has set started, so playOnAwake does not override it.
void ParticleSystem::OnStart() {
    if (main.playOnAwake && !started) Play();
}

void ParticleSystem::Play() {
    started = true;
    if (state == 0) state = seed ? seed : 1;
    playing = true;
    cycleTime = 0;
    emitDebt = 0;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    started = true;
    playing = false;
    if (clear) particles.clear();
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, and separate from the game's seeded source.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // A float holds 24 bits exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0x1000000);
}

Vec3 ParticleSystem::RandomDirection() {
    const Vec3 axis = direction.SqrLength() > 0 ? direction.Normalized() : Vec3::Up();
    const float spread = Clamp(coneAngle, 0, 180) * Deg2Rad;
    // Picking the cosine evenly spreads directions evenly over the cone's cap: 0 degrees gives
    // only the axis, 180 the whole sphere.
    const float cosT = 1 - Random01() * (1 - std::cos(spread));
    const float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    const float phi = 2 * Pi * Random01();
    // Any two axes perpendicular to the cone's axis.
    const Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    const Vec3 u = Vec3::Cross(axis, helper).Normalized(), v = Vec3::Cross(axis, u);
    return axis * cosT + u * (sinT * std::cos(phi)) + v * (sinT * std::sin(phi));
}

void ParticleSystem::Emit(int count) {
    if (state == 0) state = seed ? seed : 1;
    const Vec3 origin = transform().Position();
    for (int i = 0; i < count && static_cast<int>(particles.size()) < main.maxParticles; ++i) {
        Particle p;
        const Vec3 dir = RandomDirection();
        p.position = origin + RandomDirection() * (shapeRadius * Random01());
        p.velocity = dir * main.startSpeed;
        p.life = std::max(0.01f, main.startLifetime);
        particles.push_back(p);
    }
}

void ParticleSystem::Update() { Simulate(engine().time().deltaTime); }

void ParticleSystem::Simulate(float dt) {
    dt *= main.simulationSpeed;
    if (dt <= 0) return;
    for (auto& p : particles) {
        p.age += dt;
        p.velocity.y -= main.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    if (!playing) return;
    cycleTime += dt;
    // The fraction carries over: at 20 per second and steps of 0.016 the debt grows by 0.32, so
    // the fourth step reaches 1.28, emits one and keeps 0.28.
    emitDebt += rateOverTime * dt;
    const int n = static_cast<int>(emitDebt);
    emitDebt -= static_cast<float>(n);
    Emit(n);
    if (cycleTime >= main.duration) {
        if (!main.loop) {
            playing = false;
            return;
        }
        // Keeps the overrun, so 1.02 of a 1 second cycle restarts at 0.02. A step spanning several
        // cycles still gives one burst.
        cycleTime = std::fmod(cycleTime, std::max(main.duration, 0.001f));
        if (burstCount > 0) Emit(burstCount);
    }
}

void ParticleSystem::Collect(WorldPass& pass) {
    if (particles.empty()) return;
    const Camera& cam = pass.Cam();
    Vec2 at;
    float depth = 0;
    // Particles may be in view when the emitter's own position does not project, so the system is
    // then sorted at the near plane.
    if (!ProjectPoint(cam, transform().Position(), at, depth)) depth = cam.nearClipPlane;
    DrawList& list = pass.Begin(depth, sortingOrder);
    for (const auto& p : particles) {
        float d = 0;
        if (!ProjectPoint(cam, p.position, at, d)) continue;
        const float k = Clamp01(p.age / p.life);
        const float r = Lerp(main.startSize, main.endSize, k) * 0.5f / cam.WorldPerPixel(d);
        const Color c = Color::Lerp(main.startColor, main.endColor, k);
        if (r < 0.3f || c.a <= 0) continue;
        if (sprite)
            list.Quad({at.x - r, at.y - r, 2 * r, 2 * r}, c, sprite);
        else
            list.Circle(at, r, c, r < 4 ? 8 : 16);
    }
    pass.End();
}

}  // namespace sf
