// Ray casts and overlap queries of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace sf {

namespace {

constexpr float LongestRay = 10000.0f;

Collider* Owner(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

// Every fixture the segment p1-p2 crosses (Box2D reports only the ones it enters).
class SegmentCollector : public b2RayCastCallback {
public:
    explicit SegmentCollector(std::vector<b2Fixture*>& out) : out(out) {}
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float) override {
        out.push_back(f);
        // Returning 1 leaves the ray at full length, so fixtures further along are reported too.
        return 1.0f;
    }

private:
    std::vector<b2Fixture*>& out;
};

// Fixtures whose boxes hold a point (the ones a ray starts inside).
class PointCollector : public b2QueryCallback {
public:
    PointCollector(std::vector<b2Fixture*>& out, b2Vec2 p) : out(out), p(p) {}
    bool ReportFixture(b2Fixture* f) override {
        if (f->TestPoint(p)) out.push_back(f);
        return true;
    }

private:
    std::vector<b2Fixture*>& out;
    b2Vec2 p;
};

// Gathers by broad-phase box, which is looser than the shape, so OverlapCircle tests each fixture
// again.
class AabbCollector : public b2QueryCallback {
public:
    explicit AabbCollector(std::vector<b2Fixture*>& out) : out(out) {}
    bool ReportFixture(b2Fixture* f) override {
        out.push_back(f);
        return true;
    }

private:
    std::vector<b2Fixture*>& out;
};

// Where along the segment p1-p2 (fractions 0-1) the fixture's footprint lies.
bool FootprintSpan(const b2Fixture& f, b2Vec2 p1, b2Vec2 p2, float& in, float& out) {
    b2RayCastOutput hit;
    // A start inside the footprint counts as 0, since Box2D's ray cast gives no hit from within.
    if (f.TestPoint(p1)) in = 0;
    else if (f.RayCast(&hit, {p1, p2, 1.0f}, 0)) in = hit.fraction;
    else return false;
    // The way out is found by casting backwards: on a ray of length 10 through a box from 4 to 6,
    // the reverse cast hits at 0.4, so out is 0.6.
    if (f.TestPoint(p2)) out = 1;
    else if (f.RayCast(&hit, {p2, p1, 1.0f}, 0)) out = 1 - hit.fraction;
    else out = in;
    return true;
}

}  // namespace

// Collects the fixtures that the ray's ground projection starts in or crosses; heights and layers
// are left to Cast.
void PhysicsWorld::Candidates(Vec3 o, Vec3 d, float length, std::vector<b2Fixture*>& out) const {
    const b2Vec2 p1{o.x, o.z};
    const b2Vec2 p2{o.x + d.x * length, o.z + d.z * length};
    PointCollector inside(out, p1);
    world->QueryAABB(&inside, b2AABB{p1 - b2Vec2{1e-4f, 1e-4f}, p1 + b2Vec2{1e-4f, 1e-4f}});
    // Box2D needs a segment with some length. For a vertical ray the point query above is enough.
    if (b2DistanceSquared(p1, p2) > 1e-10f) {
        SegmentCollector crossed(out);
        world->RayCast(&crossed, p1, p2);
    }
    // A fixture can come from both queries. Sorting by address serves only to drop duplicates;
    // Cast puts the hits in their final order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Treats each collider as an upright prism: the stretch of the ray over its footprint is cut with
// the stretch between its bottom and top, and a hit is where the common part begins.
std::vector<RaycastHit> PhysicsWorld::Cast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                           bool hitTriggers, bool firstOnly) const {
    std::vector<RaycastHit> hits;
    const Vec3 d = direction.Normalized();
    // Written as a negation so that a NaN distance is refused too. Distance 0 still tests the
    // starting point.
    if (d == Vec3{} || !(maxDistance >= 0)) return hits;
    const float length = std::min(maxDistance, LongestRay);
    std::vector<b2Fixture*> fixtures;
    Candidates(origin, d, length, fixtures);
    const bool vertical = d.x * d.x + d.z * d.z < 1e-12f;
    const b2Vec2 p1{origin.x, origin.z};
    const b2Vec2 p2{origin.x + d.x * length, origin.z + d.z * length};
    for (b2Fixture* f : fixtures) {
        Collider* c = Owner(f);
        if (!c || (c->isTrigger && !hitTriggers)) continue;
        GameObject& obj = c->gameObject();
        // Clamped to keep the shift within 32 bits; layer -1 is tested as layer 0.
        if (!(layerMask >> std::clamp(obj.layer, 0, 31) & 1u)) continue;
        float in = 0, out = 1;
        // A vertical ray stays over one ground point, already tested by Candidates, so it keeps
        // the span 0 to 1.
        if (!vertical && !FootprintSpan(*f, p1, p2, in, out)) continue;
        // Intersect the footprint's span with the slab of the prism's heights.
        float enter = in * length, exit = out * length;
        const float y = obj.transform().Position().y;
        const float bottom = y + c->applied.bottom, top = y + c->applied.top;
        // A level ray is between the two heights along its whole length or not at all, and
        // dividing by d.y would fail.
        if (std::fabs(d.y) < 1e-9f) {
            if (origin.y < bottom || origin.y > top) continue;
        } else {
            // Straight down from height 10 onto a prism from 0 to 2, t1 is 10 and t2 is 8;
            // swapped, the ray enters at 8 and leaves at 10.
            float t1 = (bottom - origin.y) / d.y, t2 = (top - origin.y) / d.y;
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            exit = std::min(exit, t2);
        }
        // A ray that starts inside a prism hits it at distance 0.
        enter = std::max(enter, 0.0f);
        if (enter > exit || enter > length) continue;
        hits.push_back({c, &obj, obj.layer, origin + d * enter, enter});
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Equal distances fall back on the order of entry into the world, so the result does not
        // hang on memory addresses.
        return a.collider->serial < b.collider->serial;
    });
    // Candidates are not ordered by distance, so the nearest is known only after the full sort.
    if (firstOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                bool hitTriggers) const {
    auto hits = Cast(origin, direction, maxDistance, layerMask, hitTriggers, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                 bool hitTriggers) const {
    return Cast(origin, direction, maxDistance, layerMask, hitTriggers, false);
}

// Works on X/Z alone: the centre's height is ignored, and triggers are included.
std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec3 center, float radius, uint32_t layerMask) const {
    std::vector<b2Fixture*> fixtures;
    const b2Vec2 c{center.x, center.z};
    const b2Vec2 r{radius, radius};
    AabbCollector collect(fixtures);
    world->QueryAABB(&collect, b2AABB{c - r, c + r});
    b2CircleShape probe;
    probe.m_p = c;
    // A radius of 0 still probes with a tiny circle.
    probe.m_radius = std::max(radius, 1e-4f);
    b2Transform identity;
    identity.SetIdentity();
    std::vector<Collider*> out;
    for (b2Fixture* f : fixtures) {
        Collider* col = Owner(f);
        if (!col || !(layerMask >> std::clamp(col->gameObject().layer, 0, 31) & 1u)) continue;
        // The probe is already in world coordinates, hence the identity transform beside the
        // body's own.
        if (b2TestOverlap(f->GetShape(), 0, &probe, 0, f->GetBody()->GetTransform(), identity)) out.push_back(col);
    }
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->serial < b->serial; });
    return out;
}

}  // namespace sf
