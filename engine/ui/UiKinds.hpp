#pragma once
// The UI room's component kinds (Component::KindBits), set by each type's
// constructor: the canvas walk, drawn and hit-tested every frame, sorts an object's
// components by these bits instead of a dynamic_cast each.
#include <cstdint>

namespace sf::UiKind {

inline constexpr uint32_t Graphic = 1u << 0;
inline constexpr uint32_t CanvasGroup = 1u << 1;
inline constexpr uint32_t RectMask = 1u << 2;
inline constexpr uint32_t Canvas = 1u << 3;
inline constexpr uint32_t LayoutGroup = 1u << 4;
inline constexpr uint32_t RectTransform = 1u << 5;

}  // namespace sf::UiKind
