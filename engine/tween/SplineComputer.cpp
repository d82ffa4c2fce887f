/*
 * Turns control points into a curve that can be walked at even speed. Changing the points, closure
 * or space marks the arc-length table dirty, and the next query rebuilds it. Evaluate maps a
 * percent to a distance, finds the table step holding it and converts that to a segment and a
 * local t; Project goes the other way by searching for the nearest percent. The table is measured
 * in the points' own space, so moving the object needs no rebuild.
 */
#include "engine/tween/SplineComputer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"

namespace sf {

namespace {

constexpr int SamplesPerSegment = 24;

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape how it bends between them.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) * 0.5f;
}

}  // namespace

void SplineComputer::SetPoints(std::vector<Vec3> p, bool isClosed) {
    points = std::move(p);
    closed = isClosed;
    dirty = true;
}

void SplineComputer::SetClosed(bool value) {
    closed = value;
    dirty = true;
}

void SplineComputer::SetSpace(Space value) {
    space = value;
    dirty = true;
}

size_t SplineComputer::SegmentCount() const {
    if (points.size() < 2) return 0;
    // A closed path has one more segment, from the last point back to the first.
    return closed ? points.size() : points.size() - 1;
}

Vec3 SplineComputer::ToWorld(Vec3 p) const { return space == Space::Local ? transform().TransformPoint(p) : p; }

Vec3 SplineComputer::SegmentPoint(size_t s, float t) const {
    const size_t n = points.size();
    // With four points, index -1 becomes 3 on a closed path: C++ gives -1 % 4 = -1, so n is added
    // before the second remainder. On an open path it is clamped to 0.
    auto at = [&](long i) {
        // Open paths repeat their end points; closed ones wrap around.
        if (closed) return points[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
        return points[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    const long i = static_cast<long>(s);
    return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
}

void SplineComputer::Rebuild() const {
    if (!dirty) return;
    dirty = false;
    // The leading zero keeps table.back() valid when there are no segments, so Length returns 0.
    table.assign(1, 0.0f);
    const size_t segments = SegmentCount();
    Vec3 prev = points.empty() ? Vec3{} : SegmentPoint(0, 0);
    for (size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= SamplesPerSegment; ++k) {
            const Vec3 p = SegmentPoint(s, static_cast<float>(k) / SamplesPerSegment);
            table.push_back(table.back() + Vec3::Distance(prev, p));
            prev = p;
        }
}

float SplineComputer::Length() const {
    Rebuild();
    return table.back();
}

double SplineComputer::DistanceToPercent(float d) const {
    const float length = Length();
    return length > 0 ? std::clamp(static_cast<double>(d) / length, 0.0, 1.0) : 0.0;
}

float SplineComputer::PercentToDistance(double percent) const {
    return static_cast<float>(std::clamp(percent, 0.0, 1.0) * Length());
}

Vec3 SplineComputer::PositionAtDistance(float d) const { return Evaluate(DistanceToPercent(d)).position; }

SplineSample SplineComputer::Evaluate(double percent) const {
    SplineSample out;
    out.percent = std::clamp(percent, 0.0, 1.0);
    if (points.empty()) return out;
    if (points.size() == 1) {
        out.position = ToWorld(points[0]);
        return out;
    }
    const Quat turn = space == Space::Local ? transform().Rotation() : Quat::Identity();
    Rebuild();
    const float d = static_cast<float>(out.percent) * table.back();
    // The table step holding d, then a straight-line share within it.
    const auto it = std::lower_bound(table.begin() + 1, table.end(), d);
    const size_t step = std::min(static_cast<size_t>(it - table.begin()), table.size() - 1);
    const float a = table[step - 1], b = table[step];
    // Coinciding points give steps of no length; the test avoids dividing by zero there.
    const float within = b > a ? (d - a) / (b - a) : 0.0f;
    // Step 30 with within 0.5 gives segment 29 / 24 = 1 and t = (5 + 0.5) / 24, about 0.23.
    const size_t segment = (step - 1) / SamplesPerSegment;
    const float t = (static_cast<float>((step - 1) % SamplesPerSegment) + within) / SamplesPerSegment;
    out.position = ToWorld(SegmentPoint(segment, t));
    const float e = 1e-3f;
    // Clamping t keeps both samples in this segment, so at its ends the difference becomes
    // one-sided. A tangent that normalises to zero leaves forward at its default.
    const Vec3 ahead = SegmentPoint(segment, std::min(t + e, 1.0f)), behind = SegmentPoint(segment, std::max(t - e, 0.0f));
    const Vec3 tangent = (turn * (ahead - behind)).Normalized();
    if (tangent.SqrLength() > 0) out.forward = tangent;
    return out;
}

double SplineComputer::Project(Vec3 p) const {
    Rebuild();
    const size_t steps = table.size() - 1;
    if (steps == 0 || table.back() <= 0) return 0;
    // The nearest table sample, then a finer search between its neighbours.
    const Vec3 target = space == Space::Local ? transform().InverseTransformPoint(p) : p;
    size_t best = 0;
    float bestDistance = INFINITY;
    for (size_t i = 0; i <= steps; ++i) {
        // The last sample would fall in a segment past the end; with two segments, i = 48 is held
        // to segment 1, which gives t = 1.
        const size_t segment = std::min(i / SamplesPerSegment, SegmentCount() - 1);
        const float t = static_cast<float>(i - segment * SamplesPerSegment) / SamplesPerSegment;
        const float dist = (SegmentPoint(segment, t) - target).SqrLength();
        if (dist < bestDistance) {
            bestDistance = dist;
            best = i;
        }
    }
    double lo = table[best > 0 ? best - 1 : 0] / table.back();
    double hi = table[std::min(best + 1, steps)] / table.back();
    auto far = [&](double percent) { return (Evaluate(percent).position - p).SqrLength(); };
    // Each pass drops a third of the range, so 40 passes narrow it to about a ten-millionth of its
    // width.
    for (int k = 0; k < 40; ++k) {
        const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (far(a) < far(b)) hi = b;
        else lo = a;
    }
    return (lo + hi) / 2;
}

}  // namespace sf
