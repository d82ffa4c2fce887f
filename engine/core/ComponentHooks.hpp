#pragma once
// Which per-frame hooks a component type overrides. GameObject::AddComponent<T> reads
// it from T itself, so a component declares its hooks just by overriding them, and
// the engine's Update, AfterUpdate and PhysicsStep loops visit only the components
// that have that hook (a scene of thousands of objects with no Update costs nothing).
#include <cstdint>
#include <type_traits>

namespace sf {

class Component;

namespace hooks {
inline constexpr uint8_t Update = 1;
inline constexpr uint8_t AfterUpdate = 2;
inline constexpr uint8_t PhysicsStep = 4;
inline constexpr uint8_t All = Update | AfterUpdate | PhysicsStep;
}  // namespace hooks

namespace detail {
// &T::Update names Component's own hook unless T or a base between overrides it. An
// override that cannot be named from here (declared private) counts as a hook.
template <class T> constexpr bool HasUpdate() {
    if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else return true;
}
template <class T> constexpr bool HasAfterUpdate() {
    if constexpr (requires { &T::AfterUpdate; })
        return !std::is_same_v<decltype(&T::AfterUpdate), void (Component::*)()>;
    else return true;
}
template <class T> constexpr bool HasPhysicsStep() {
    if constexpr (requires { &T::PhysicsStep; })
        return !std::is_same_v<decltype(&T::PhysicsStep), void (Component::*)()>;
    else return true;
}
}  // namespace detail

template <class T> constexpr uint8_t HooksOf() {
    return static_cast<uint8_t>((detail::HasUpdate<T>() ? hooks::Update : 0) |
                                (detail::HasAfterUpdate<T>() ? hooks::AfterUpdate : 0) |
                                (detail::HasPhysicsStep<T>() ? hooks::PhysicsStep : 0));
}

}  // namespace sf
