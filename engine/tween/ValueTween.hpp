#pragma once
// A tween of one value read and written through a getter and a setter. The start
// value is read when the tween starts (after its delay), unless From set it.
#include <functional>

#include "engine/core/Math.hpp"
#include "engine/tween/TweenCore.hpp"

namespace sf {

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 LerpValue(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 LerpValue(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color LerpValue(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : get(std::move(get)), set(std::move(set)), end(end), duration(duration < 0 ? 0 : duration) {}

    double Duration() const override { return duration; }
    void From(T value) {
        start = value;
        hasFrom = true;
    }

protected:
    void Begin() override {
        if (!hasFrom && get) start = get();
    }
    void Apply(double within, int) override {
        const float f = duration > 0 ? static_cast<float>(within / duration) : 1.0f;
        if (set) set(LerpValue(start, end, EaseValue(ease, f)));
    }

private:
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end;
    float duration;
    bool hasFrom = false;
};

}  // namespace sf
