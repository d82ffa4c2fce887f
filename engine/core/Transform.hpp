#pragma once
// Position, rotation and scale of a GameObject, relative to its parent. The world
// values are computed through the parent chain on request.
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    Vec3 localPosition{0, 0, 0};
    Quat localRotation{};
    Vec3 localScale{1, 1, 1};

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 LossyScale() const;
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { localRotation = Quat::Euler(e); }

    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    void LookAt(Vec3 worldTarget);
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return parent; }
    Transform* Root();
    // Reparents; with worldPositionStays the world position, rotation and scale are kept.
    // A null parent makes the object a root of its scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t ChildCount() const { return children.size(); }
    Transform* GetChild(size_t i) const { return children[i]; }
    const std::vector<Transform*>& Children() const { return children; }
    Transform* Find(std::string_view name) const;  // direct child by name, or a path "a/b"
    bool IsChildOf(const Transform& other) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

}  // namespace sf
