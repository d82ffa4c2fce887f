#pragma once
// Named physics layers (0-31) and the one collision matrix that decides which
// layers meet. An object's layer is GameObject::layer. Every pair collides until
// SetCollision(a, b, false). Owned by PhysicsWorld and registered as a service:
// engine.Get<sf::Physics::Layers>().
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sf::Physics {

constexpr int LayerCount = 32;
constexpr uint32_t AllLayers = 0xFFFFFFFFu;
constexpr int IgnoreRaycastLayer = 2;
// Ray casts skip the "Ignore Raycast" layer unless a mask names it.
constexpr uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

class Layers {
public:
    Layers();

    // -1 for a name no layer has.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    // Names a layer; false (and a logged error) for an index outside 0-31.
    bool SetName(int layer, std::string name);
    // Names the first unnamed user layer (8 and up) and returns it; an existing
    // name returns its layer; -1 when all are taken.
    int Add(std::string_view name);
    // A mask of the named layers; unknown names are skipped.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const;
    // The layers that layer meets, as a bit mask.
    uint32_t CollisionMask(int layer) const;
    // Bumped by every matrix change, so the world knows to refilter.
    uint64_t Version() const { return version; }

private:
    std::array<std::string, LayerCount> names;
    std::array<uint32_t, LayerCount> matrix;
    uint64_t version = 0;
};

}  // namespace sf::Physics
