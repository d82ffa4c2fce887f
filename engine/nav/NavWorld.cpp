/*
 * Owns the nav mesh, its query and the Detour crowd, and moves the registered NavAgents with them.
 * Each Update first brings the crowd in line with the agents' transforms and fields, then steps
 * the crowd, then writes positions and headings back. An agent stays in the list while it has no
 * place in the crowd, shown by a crowdIndex of -1, and placing it is tried again on later updates.
 * The list doesn't own the agents, so each must be removed before it dies.
 */
#include "engine/nav/NavWorld.hpp"

#include <algorithm>
#include <cmath>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/nav/NavMeshBuilder.hpp"

// Nearest hands polygon refs out as unsigned int, which would cut off 64-bit refs.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "nav: 32-bit poly refs expected");

namespace sf {

namespace {

constexpr int MaxSearchNodes = 4096;
// World units on the ground; a transform that differs from the last written position by more than
// this counts as moved by the game.
constexpr float TeleportSlack = 1e-3f;

dtCrowdAgentParams ParamsFor(const NavAgent& a, float maxRadius) {
    dtCrowdAgentParams p{};
    // std::clamp needs its bounds in order, so the map's maxAgentRadius must be at least 0.05.
    p.radius = std::clamp(a.radius, 0.05f, maxRadius);
    p.height = std::max(a.height, 0.1f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = a.canMove ? std::max(a.maxSpeed, 0.0f) : 0.0f;
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    // An agent that may not move has nowhere to steer: the avoidance's samples all
    // scale to a zero velocity, the same as its desired one, so its sampling is skipped
    // (most of a frozen crowd's cost). Paths are still searched and kept, so movement
    // starts along them as before.
    if (p.maxSpeed > 0) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.separationWeight = 2;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    // The remainder picks the shorter way round, between -180 and 180. From 350 to 10 degrees the
    // delta is 20, not -340; with maxDelta 12 the result is 362, the same heading as 2.
    float delta = std::remainder(target - current, 360.0f);
    if (std::fabs(delta) <= maxDelta) return target;
    return current + (delta > 0 ? maxDelta : -maxDelta);
}

}  // namespace

NavWorld::NavWorld(Engine& e) : engine(e), filter(new dtQueryFilter) {
    // Accepts any polygon with at least one flag set; BuildNavMesh sets flag 1 on all of them.
    filter->setIncludeFlags(0xFFFF);
    engine.services().Add<NavWorld>(this);
}

NavWorld::~NavWorld() {
    engine.services().Remove<NavWorld>(this);
    // Agents may outlive the world, and OnMesh reads this index.
    for (auto* a : agents) a->crowdIndex = -1;
    Free();
    delete filter;
}

// The crowd and the query point into the mesh, so the mesh goes last. The null pointers left
// behind are what the other methods test to see that no map is loaded.
void NavWorld::Free() {
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    crowd = nullptr;
    query = nullptr;
    mesh = nullptr;
}

// The new mesh, query and crowd are all complete before the old ones are touched, so a failure
// leaves the current map working.
void NavWorld::Build(const NavMeshInput& input) {
    dtNavMesh* newMesh = BuildNavMesh(input);  // throws, leaving the current mesh
    dtNavMeshQuery* newQuery = dtAllocNavMeshQuery();
    dtCrowd* newCrowd = dtAllocCrowd();
    if (!newQuery || dtStatusFailed(newQuery->init(newMesh, MaxSearchNodes)) || !newCrowd ||
        !newCrowd->init(std::max(input.maxAgents, 1), input.maxAgentRadius, newMesh)) {
        dtFreeCrowd(newCrowd);
        dtFreeNavMeshQuery(newQuery);
        dtFreeNavMesh(newMesh);
        throw NavMeshError("nav mesh for map '" + input.mapName + "' cannot be built: out of memory for the crowd");
    }
    // Unplace needs the old crowd, so it comes before Free. Place reads the new crowd,
    // maxAgentRadius and mapExtents, so it waits until all are set.
    for (auto* a : agents) Unplace(*a);
    Free();
    mesh = newMesh;
    query = newQuery;
    crowd = newCrowd;
    mapName = input.mapName;
    maxAgentRadius = input.maxAgentRadius;
    mapExtents = {input.groundMax.x - input.groundMin.x, input.agentHeight + 2, input.groundMax.y - input.groundMin.y};
    for (auto* a : agents) Place(*a);
    Log::Info("nav: mesh for map '{}' built", mapName);
}

void NavWorld::Clear() {
    for (auto* a : agents) Unplace(*a);
    Free();
    mapName.clear();
}

bool NavWorld::Nearest(Vec3 p, float* out, unsigned int* ref) const {
    if (!query) return false;
    const float center[3] = {p.x, p.y, p.z};
    // A near search first; the whole map only for points far off the mesh.
    const float nearExtents[3] = {2, mapExtents.y, 2};
    // Detour takes half extents, so a full map size reaches across the map from any point on it,
    // and one map size beyond its edge. On a map from 0 to 100, x = 180 can still reach the mesh
    // but x = 250 finds nothing.
    const float farExtents[3] = {mapExtents.x, mapExtents.y, mapExtents.z};
    dtPolyRef found = 0;
    query->findNearestPoly(center, nearExtents, filter, &found, out);
    if (!found) query->findNearestPoly(center, farExtents, filter, &found, out);
    *ref = found;
    // On false, out holds no usable point, so callers must check the result first.
    return found != 0;
}

std::optional<Vec3> NavWorld::NearestPoint(Vec3 p) const {
    float out[3];
    unsigned int ref = 0;
    if (!Nearest(p, out, &ref)) return std::nullopt;
    return Vec3{out[0], out[1], out[2]};
}

std::optional<float> NavWorld::PathLength(Vec3 a, Vec3 b) const {
    float pa[3], pb[3];
    unsigned int ra = 0, rb = 0;
    if (!Nearest(a, pa, &ra) || !Nearest(b, pb, &rb)) return std::nullopt;
    // Also caps the route: one crossing more polygons is cut off, ends short of b and yields
    // nullopt.
    constexpr int MaxPolys = 256;
    dtPolyRef polys[MaxPolys];
    int count = 0;
    if (dtStatusFailed(query->findPath(ra, rb, pa, pb, filter, polys, &count, MaxPolys)) || count == 0)
        return std::nullopt;
    float straight[MaxPolys * 3];
    int corners = 0;
    query->findStraightPath(pa, pb, polys, count, straight, nullptr, nullptr, &corners, MaxPolys);
    if (corners == 0) return std::nullopt;
    // A partial path ends short of b: there is no way there.
    const float* end = &straight[(corners - 1) * 3];
    // Compared with b's nearest mesh point, not b itself, which may lie off the mesh.
    if (Vec2::Distance({end[0], end[2]}, {pb[0], pb[2]}) > 0.01f) return std::nullopt;
    float length = 0;
    // Sums the legs on the ground plane: corners at (0, 0), (3, 4) and (3, 10) give 5 + 6 = 11.
    for (int i = 1; i < corners; ++i)
        length += Vec2::Distance({straight[i * 3 - 3], straight[i * 3 - 1]}, {straight[i * 3], straight[i * 3 + 2]});
    return length;
}

// Adding an agent twice keeps one entry. With no map loaded it is only listed, and Build places it
// later.
void NavWorld::Add(NavAgent& a) {
    if (std::find(agents.begin(), agents.end(), &a) == agents.end()) agents.push_back(&a);
    Place(a);
}

void NavWorld::Remove(NavAgent& a) {
    Unplace(a);
    std::erase(agents, &a);
}

void NavWorld::Place(NavAgent& a) {
    if (!crowd || a.crowdIndex >= 0) return;
    float pos[3];
    unsigned int ref = 0;
    if (!Nearest(a.transform().Position(), pos, &ref)) return;
    const dtCrowdAgentParams params = ParamsFor(a, maxAgentRadius);
    a.crowdIndex = crowd->addAgent(pos, &params);
    if (a.crowdIndex < 0) {
        Log::Warn("nav: the crowd of map '{}' is full; '{}' stands still", mapName, a.gameObject().name);
        return;
    }
    crowd->getEditableAgent(a.crowdIndex)->params.userData = &a;
    a.appliedSpeed = params.maxSpeed;
    // The raw field is stored, not the clamped radius, because Prepare compares raw fields. With a
    // limit of 4, a radius of 10 would otherwise look changed on every update.
    a.appliedRadius = a.radius;
    a.appliedAcceleration = a.acceleration;
    // The transform's own position, not the snapped one; otherwise Prepare would take the snap for
    // a teleport.
    a.written = a.transform().Position();
    a.sent = false;
    if (a.hasDestination) RequestMove(a);
}

// Leaves hasDestination alone, so that placing the agent again resumes its journey.
void NavWorld::Unplace(NavAgent& a) {
    if (crowd && a.crowdIndex >= 0) crowd->removeAgent(a.crowdIndex);
    a.crowdIndex = -1;
    a.sent = false;
    a.velocity = {};
}

void NavWorld::RequestMove(NavAgent& a) {
    if (!crowd || a.crowdIndex < 0) return;
    if (!a.hasDestination) {
        crowd->resetMoveTarget(a.crowdIndex);
        return;
    }
    float target[3];
    unsigned int ref = 0;
    // sent stays as it was, so a destination that was never sent is retried by Prepare.
    if (!Nearest(a.destination, target, &ref)) return;
    crowd->requestMoveTarget(a.crowdIndex, ref, target);
    a.requested = a.destination;
    a.meshTarget = {target[0], target[1], target[2]};
    a.sent = true;
}

// Before the crowd moves: follow transforms the game moved and changed fields.
void NavWorld::Prepare(NavAgent& a) {
    if (a.crowdIndex < 0) Place(a);
    if (a.crowdIndex < 0) return;
    const Vec3 p = a.transform().Position();
    const float dx = p.x - a.written.x, dz = p.z - a.written.z;
    // Detour keeps a path corridor from where the agent stood, so a jump is handled by removing
    // and adding it again; Place then resends the destination.
    if (dx * dx + dz * dz > TeleportSlack * TeleportSlack) {
        Unplace(a);
        Place(a);
        if (a.crowdIndex < 0) return;
    }
    const float speed = a.canMove ? std::max(a.maxSpeed, 0.0f) : 0.0f;
    if (speed != a.appliedSpeed || a.radius != a.appliedRadius || a.acceleration != a.appliedAcceleration) {
        const dtCrowdAgentParams params = ParamsFor(a, maxAgentRadius);
        crowd->updateAgentParameters(a.crowdIndex, &params);
        // updateAgentParameters replaces the whole struct, and ParamsFor leaves userData null, so
        // the pointer must be restored.
        crowd->getEditableAgent(a.crowdIndex)->params.userData = &a;
        a.appliedSpeed = speed;
        a.appliedRadius = a.radius;
        a.appliedAcceleration = a.acceleration;
    }
    if (a.hasDestination && !a.sent) RequestMove(a);
}

void NavWorld::WriteBack(NavAgent& a, float dt) {
    if (a.crowdIndex < 0) return;
    dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex);
    if (!a.canMove) {
        // Pushed by others or not: an agent that may not move stays where it stood.
        const float back[3] = {a.written.x, ag->npos[1], a.written.z};
        dtVcopy(ag->npos, back);
        dtVset(ag->vel, 0, 0, 0);
        a.velocity = {};
        return;
    }
    Transform& t = a.transform();
    Vec3 p = t.Position();
    p.x = ag->npos[0];
    p.z = ag->npos[2];
    t.SetPosition(p);
    // Remembered so that the next Prepare can tell this move from one made by the game.
    a.written = p;
    a.velocity = {ag->vel[0], 0, ag->vel[2]};
    // The squared speed is compared, so below 0.1 units per second the heading is kept instead of
    // following jitter.
    if (a.updateRotation && a.velocity.x * a.velocity.x + a.velocity.z * a.velocity.z > 0.01f) {
        // x comes first because yaw 0 faces +z: travel along +x gives 90 degrees.
        const float want = std::atan2(a.velocity.x, a.velocity.z) * Rad2Deg;
        const float now = t.Rotation().YawDegrees();
        t.SetRotation(Quat::Yaw(MoveTowardsAngle(now, want, a.rotationSpeed * dt)));
    }
}

void NavWorld::Update(Engine&, float dt) {
    // While paused, even transforms moved by the game are not picked up; the first Prepare
    // afterwards sees the difference.
    if (!crowd || paused || dt <= 0) return;
    // Index loops: nothing here calls game code, but stay safe if that changes.
    for (size_t i = 0; i < agents.size(); ++i) Prepare(*agents[i]);
    crowd->update(dt, nullptr);
    for (size_t i = 0; i < agents.size(); ++i) WriteBack(*agents[i], dt);
}

}  // namespace sf
