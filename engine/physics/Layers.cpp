/*
 * Keeps the layer names and a matrix with one row of 32 bits per layer, where bit b of row a says
 * whether a and b meet. Lookups answer a bad index with an empty name, false or an empty mask.
 */
#include "engine/physics/Layers.hpp"

#include "engine/core/Log.hpp"

namespace sf::Physics {

namespace {

bool Valid(int layer) { return layer >= 0 && layer < LayerCount; }

}  // namespace

Layers::Layers() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[IgnoreRaycastLayer] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    matrix.fill(AllLayers);
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < LayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    static const std::string none;
    return Valid(layer) ? names[layer] : none;
}

bool Layers::SetName(int layer, std::string name) {
    if (!Valid(layer)) {
        Log::Error("physics: layer {} for '{}' is outside 0-31", layer, name);
        return false;
    }
    names[layer] = std::move(name);
    return true;
}

int Layers::Add(std::string_view name) {
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    // Starts at 8, so unnamed layers below that are not handed out.
    for (int i = 8; i < LayerCount; ++i)
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    Log::Error("physics: no free layer for '{}'", name);
    return -1;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> list) const {
    uint32_t mask = 0;
    for (auto n : list)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

void Layers::SetCollision(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) return;
    const uint32_t ba = 1u << a, bb = 1u << b;
    // Both rows change together to keep the matrix symmetric: for 8 and 9, bit 9 of row 8 and bit
    // 8 of row 9.
    matrix[a] = collide ? matrix[a] | bb : matrix[a] & ~bb;
    matrix[b] = collide ? matrix[b] | ba : matrix[b] & ~ba;
    // PhysicsWorld compares this at each fixed step and refilters its bodies when it differs.
    ++version;
}

bool Layers::Collides(int a, int b) const { return Valid(a) && Valid(b) && (matrix[a] >> b & 1u); }

uint32_t Layers::CollisionMask(int layer) const { return Valid(layer) ? matrix[layer] : 0; }

}  // namespace sf::Physics
