/*
 * Builds, blends and takes apart rotations held as quaternions, taking and returning angles in
 * degrees while computing in radians. Forward is +Z and yaw turns about +Y, a convention the
 * builders and the angle readers must share.
 */
#include "engine/core/Math.hpp"

namespace sf {

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    Vec3 n = axis.Normalized();
    float half = degrees * Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float pitch, float yaw, float roll) {
    // Roll applies first, then pitch, then yaw; EulerAngles depends on this order.
    return AxisAngle({0, 1, 0}, yaw) * AxisAngle({1, 0, 0}, pitch) * AxisAngle({0, 0, 1}, roll);
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
}

Quat Quat::LookRotation(Vec3 dir, Vec3 up) {
    Vec3 f = dir.Normalized();
    if (f.SqrLength() < 1e-12f) return {};
    Vec3 r = Vec3::Cross(up, f).Normalized();
    // A direction parallel to up has no defined right side, so X stands in: looking along (0, 1,
    // 0) gives u = (0, 0, -1).
    if (r.SqrLength() < 1e-12f) r = {1, 0, 0};
    Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component of at least one half, never by one near zero.
    // Facing (0, 0, -1) with Y up has trace -1 and takes the m11 branch: s = 4, q = (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // b and -b are the same rotation; flipping the sign takes the shorter way round.
    if (cosom < 0) { b = {-b.x, -b.y, -b.z, -b.w}; cosom = -cosom; }
    float s0 = 1 - t, s1 = t;
    // For nearly equal rotations sinom nears zero, so the linear weights stay and the final
    // normalization restores unit length.
    if (1 - cosom > 1e-6f) {
        float omega = std::acos(cosom), sinom = std::sin(omega);
        s0 = std::sin((1 - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    return Quat{a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1}.Normalized();
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): yaw about Y, pitch about X, roll about Z.
    float sinp = 2 * (w * x - y * z);
    // Rounding can push sinp just past 1, where asin gives NaN; pitch is then held at 90 degrees
    // with sinp's sign.
    float pitch = std::fabs(sinp) >= 1 ? std::copysign(Pi / 2, sinp) : std::asin(sinp);
    float yaw = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    float roll = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    // Negative angles move up a full turn: a pitch of -30 reads as 330.
    auto wrap = [](float d) { return d < 0 ? d + 360.0f : d; };
    return {wrap(pitch * Rad2Deg), wrap(yaw * Rad2Deg), wrap(roll * Rad2Deg)};
}

float Quat::YawDegrees() const {
    Vec3 f = (*this) * Vec3{0, 0, 1};
    // Unlike EulerAngles this stays signed: facing -X gives -90, not 270.
    return std::atan2(f.x, f.z) * Rad2Deg;
}

}  // namespace sf
