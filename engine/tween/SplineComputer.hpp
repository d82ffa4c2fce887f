#pragma once
// A smooth path (uniform Catmull-Rom) through its points, open or closed. Points
// are in world space, or in the object's local space with Space::Local (the path
// then moves and turns with its object; lengths stay in the points' own units).
// Percent along the path is a fraction of its length: 0 is the first point, 1 the
// end (for a closed path, the first point again).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace sf {

struct SplineSample {
    Vec3 position;
    Vec3 forward{0, 0, 1};  // unit tangent
    double percent = 0;
};

class SplineComputer : public Component {
public:
    enum class Space { World, Local };

    void SetPoints(std::vector<Vec3> points, bool closed = false);
    const std::vector<Vec3>& Points() const { return points; }
    bool IsClosed() const { return closed; }
    void SetClosed(bool value);
    void SetSpace(Space value);

    float Length() const;
    SplineSample Evaluate(double percent) const;
    Vec3 EvaluatePosition(double percent) const { return Evaluate(percent).position; }
    Vec3 PositionAtDistance(float distance) const;
    double DistanceToPercent(float distance) const;
    float PercentToDistance(double percent) const;
    // The percent of the path's point nearest to p.
    double Project(Vec3 p) const;

private:
    void Rebuild() const;
    Vec3 SegmentPoint(size_t segment, float t) const;
    size_t SegmentCount() const;
    Vec3 ToWorld(Vec3 p) const;

    std::vector<Vec3> points;
    bool closed = false;
    Space space = Space::World;
    // Arc-length table: cumulative length at each of SamplesPerSegment steps.
    mutable std::vector<float> table;
    mutable bool dirty = true;
};

}  // namespace sf
