/*
 * Does the float arithmetic for positions, directions, rotations and colours. The types are plain
 * values: binary operators return new objects, and the compound ones change the left side and
 * return it. Quat builds on Vec3, turning points with cross products, and its angles go in and out
 * in degrees. Interpolation here does not clamp its factor, so callers who need a bounded result
 * pass t through Clamp01 first.
 */
#pragma once
#include <limits>
// Small value types shared by every room: vectors, quaternions, colours.
#include <cmath>

namespace sf {

constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the components exactly, with no tolerance, so two results that differ only by
    // rounding count as unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; to test against a radius, compare this with the radius squared.
    constexpr float SqrLength() const { return x * x + y * y; }
    // A length of 1e-6 or less gives the zero vector instead of dividing by almost nothing, so the
    // result is not always of length 1. For (3, 4) the length is 5 and the result (0.6, 0.8).
    Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? *this / l : Vec2{}; }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const { float l = Length(); return l > 1e-6f ? *this / l : Vec3{}; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters, since swapping them flips the sign: Cross(Right(), Up())
    // is (0, 0, 1), which is Forward(), while Cross(Up(), Right()) is (0, 0, -1).
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // t is not limited to 0..1: going from 0 to 10 on an axis, t = 1.5 gives 15.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    // The ground plane: X/Z of the world.
    constexpr Vec2 XZ() const { return {x, z}; }
};

// Rotation; the conventions are left-handed like the world's: +Y up, +Z forward,
// a positive yaw turns +Z towards +X.
struct Quat {
    // The default w of 1 makes a fresh Quat the rotation that changes nothing; four zeros would
    // not be a rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }
    static Quat AxisAngle(Vec3 axis, float degrees);
    // Euler angles in degrees, applied Z, then X, then Y.
    static Quat Euler(float pitch, float yaw, float roll);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    static Quat Yaw(float degrees) { return AxisAngle({0, 1, 0}, degrees); }
    // A rotation whose forward (+Z) looks along dir, keeping +Y up.
    static Quat LookRotation(Vec3 dir, Vec3 up = {0, 1, 0});
    static Quat Slerp(Quat a, Quat b, float t);
    // Inline: every projection and transform walk turns points with these.
    Quat operator*(Quat o) const {
        // Hamilton product, which is not commutative: a * b turns a point by b first and then by
        // a, matching a * (b * v).
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const {
        // Expanded form of q * v * inverse(q), which needs two cross products and no second
        // quaternion product. It holds only for a unit quaternion. With a yaw of 90 degrees, u is
        // (0, 0.707, 0) and w 0.707; for v = (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0)
        // and the last cross adds (0, 0, -1), giving (1, 0, 0).
        const Vec3 u{x, y, z};
        const Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    // This is the conjugate, equal to the inverse only at length 1, so call Normalized() first on
    // a quaternion that has drifted.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    Vec3 EulerAngles() const;
    // Heading on the ground plane in degrees (0 looks along +Z).
    float YawDegrees() const;
    // q and -q are the same rotation but compare unequal here.
    bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Rgba8(int r, int g, int b, int a = 255) {
        // Maps 0..255 to 0..1, so 51 becomes 0.2. Values outside that range are not clamped.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included; multiplying by White() changes nothing.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// a + b held at the int limits: counters that come from a save (merges, plays, stars,
// levels) may already stand at INT_MAX, and one more must not wrap round to negative.
inline int SaturatingAdd(int a, int b) {
    int sum;
    // Addition can overflow only when both operands have the same sign, so the sign of b alone
    // tells which limit was crossed: INT_MAX + 1 stays INT_MAX, INT_MIN + -1 stays INT_MIN.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Lands exactly on the target once it is within maxDelta, so it never overshoots or jitters:
    // from 0 to 10 in steps of 4 it gives 4, 8, 10. maxDelta should not be negative, as that steps
    // away from the target.
    return std::fabs(target - cur) <= maxDelta ? target : cur + (target > cur ? maxDelta : -maxDelta);
}

}  // namespace sf
