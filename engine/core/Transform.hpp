#pragma once
// Position, rotation and scale of a GameObject, relative to its parent. The world
// values are computed through the parent chain when first asked for and kept until a
// local value of the transform or of a parent changes (or the parent does), so a
// thing that stands still costs nothing to ask again.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"

namespace sf {

class GameObject;
class Transform;

// One local value of a Transform. It reads as the value (t.localPosition converts to
// a Vec3; t.localPosition().x reads a part); assigning it, whole or with += -= *=,
// tells the transform, whose world values and its children's are then computed anew.
// There is no way to write a part alone: assign the whole value.
template <class T>
class LocalValue {
public:
    LocalValue(Transform& owner, T initial) : owner(&owner), value(initial) {}
    LocalValue(const LocalValue&) = delete;
    LocalValue& operator=(const LocalValue& other) { return *this = other.value; }
    LocalValue& operator=(const T& v);

    operator const T&() const { return value; }
    const T& operator()() const { return value; }

    LocalValue& operator+=(const T& d) { return *this = value + d; }
    LocalValue& operator-=(const T& d) { return *this = value - d; }
    template <class K> LocalValue& operator*=(const K& k) { return *this = value * k; }

    // The value's own operators, with the value on the left.
    template <class U> friend auto operator+(const LocalValue& a, const U& b) -> decltype(std::declval<const T&>() + b) { return a.value + b; }
    template <class U> friend auto operator-(const LocalValue& a, const U& b) -> decltype(std::declval<const T&>() - b) { return a.value - b; }
    template <class U> friend auto operator*(const LocalValue& a, const U& b) -> decltype(std::declval<const T&>() * b) { return a.value * b; }
    template <class U> friend auto operator/(const LocalValue& a, const U& b) -> decltype(std::declval<const T&>() / b) { return a.value / b; }
    friend bool operator==(const LocalValue& a, const T& b) { return a.value == b; }

private:
    Transform* owner;
    T value;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    LocalValue<Vec3> localPosition{*this, Vec3{0, 0, 0}};
    LocalValue<Quat> localRotation{*this, Quat{}};
    LocalValue<Vec3> localScale{*this, Vec3{1, 1, 1}};

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 LossyScale() const;
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 LocalEulerAngles() const { return localRotation().EulerAngles(); }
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
    template <class T> friend class LocalValue;
    // A local value or the parent changed: the world values of this transform and of
    // every one below it are stale.
    void Moved();

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    // The world values as the parent chain gives them, each kept while its bit is set.
    // A bit set here is set on every parent too, so Moved() stops at a transform that
    // has none.
    enum : uint8_t { PositionKept = 1, RotationKept = 2, ScaleKept = 4 };
    mutable uint8_t kept = 0;
    mutable Vec3 worldPosition;
    mutable Quat worldRotation;
    mutable Vec3 worldScale;
};

template <class T>
LocalValue<T>& LocalValue<T>::operator=(const T& v) {
    // The same bits change nothing (a physics body written back where it stood).
    if (std::memcmp(&value, &v, sizeof(T)) != 0) {
        value = v;
        owner->Moved();
    }
    return *this;
}

}  // namespace sf
