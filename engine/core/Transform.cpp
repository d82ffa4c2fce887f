#include "engine/core/Transform.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace sf {

void Transform::Moved() {
    if (kept == 0) return;  // nothing kept here, so nothing below either
    kept = 0;
    for (Transform* c : children) c->Moved();
}

// Each world value is the very arithmetic of the walk through the parents (the kept
// one is what the walk gave), so keeping them changes no result.
Vec3 Transform::Position() const {
    if (!parent) {
        kept |= PositionKept;  // read through a child: its kept value stands on this one
        return localPosition;
    }
    if (!(kept & PositionKept)) {
        parent->Position();  // keeps the parent's too: a kept bit holds up the chain
        worldPosition = parent->TransformPoint(localPosition);
        kept |= PositionKept;
    }
    return worldPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    if (!parent) {
        kept |= RotationKept;  // read through a child: its kept value stands on this one
        return localRotation;
    }
    if (!(kept & RotationKept)) {
        worldRotation = parent->Rotation() * localRotation();
        kept |= RotationKept;
    }
    return worldRotation;
}

void Transform::SetRotation(Quat world) {
    localRotation = parent ? (parent->Rotation().Inverse() * world).Normalized() : world;
}

Vec3 Transform::LossyScale() const {
    if (!parent) {
        kept |= ScaleKept;  // read through a child: its kept value stands on this one
        return localScale;
    }
    if (!(kept & ScaleKept)) {
        worldScale = Vec3::Scale(parent->LossyScale(), localScale);
        kept |= ScaleKept;
    }
    return worldScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localRotation * Vec3::Scale(localScale, local) + localPosition;
    return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = localRotation().Inverse() * (p - localPosition);
    auto safe = [](float v) { return std::fabs(v) > 1e-9f ? v : 1e-9f; };
    const Vec3& s = localScale;
    return {p.x / safe(s.x), p.y / safe(s.y), p.z / safe(s.z)};
}

void Transform::LookAt(Vec3 target) {
    Vec3 d = target - Position();
    if (d.SqrLength() > 1e-12f) SetRotation(Quat::LookRotation(d));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children)
        if (c->owner->name == head)
            return slash == std::string_view::npos ? c : c->Find(path.substr(slash + 1));
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    auto& s = parent->children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& s = parent->children;
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    Vec3 wp = Position();
    Quat wr = Rotation();
    Vec3 ws = LossyScale();
    if (parent) {
        auto& s = parent->children;
        s.erase(std::find(s.begin(), s.end(), this));
    }
    parent = newParent;
    Moved();
    if (parent) {
        parent->children.push_back(this);
        // An object lives in the scene of its root.
        Scene& target = parent->owner->scene();
        if (&target != &owner->scene()) {
            std::vector<GameObject*> tree{owner};
            for (size_t i = 0; i < tree.size(); ++i)
                for (auto* c : tree[i]->transform().children) tree.push_back(&c->gameObject());
            for (auto* g : tree) target.Put(g->scene().Take(*g));
        }
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        auto safe = [](float v) { return std::fabs(v) > 1e-9f ? v : 1e-9f; };
        localScale = {ws.x / safe(ps.x), ws.y / safe(ps.y), ws.z / safe(ps.z)};
    }
    owner->UpdateActiveInHierarchy();
}

}  // namespace sf
