/*
 * Builds a Detour nav mesh from a flat ground rectangle and a list of obstacles. The input is
 * checked, the ground is voxelized with Recast, obstacle footprints and a margin of the agent's
 * radius are cut out, and what remains becomes regions, contours, polygons and finally one Detour
 * tile. Every failure goes through Fail, which throws, and the intermediate Recast objects are
 * freed by their smart pointers on the way out.
 */
#include "engine/nav/NavMeshBuilder.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/nav/NavMeshError.hpp"

namespace sf {

namespace {

// Big enough for a 300 x 300 map at the default cell size; more is a content error.
constexpr long long MaxCells = 4096LL * 4096LL;
// Detour's own limit per polygon; dtCreateNavMeshData refuses a mesh that allows more.
constexpr int VertsPerPoly = 6;

// Recast objects come from its own allocators and must go back through the matching free function,
// so plain delete won't do. The overload is picked by the pointer type.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastDeleter>;

[[noreturn]] void Fail(const NavMeshInput& in, const std::string& why) {
    throw NavMeshError(fmt::format("nav mesh for map '{}' cannot be built: {}", in.mapName, why));
}

bool Finite(float v) { return std::isfinite(v); }

void Validate(const NavMeshInput& in) {
    if (!Finite(in.groundMin.x) || !Finite(in.groundMin.y) || !Finite(in.groundMax.x) || !Finite(in.groundMax.y) ||
        !Finite(in.groundY))
        Fail(in, "the ground rectangle is not a finite number");
    // Written as a negated "greater than" so that a NaN, for which every comparison is false,
    // fails the check too. The checks below use the same form.
    if (!(in.groundMax.x > in.groundMin.x) || !(in.groundMax.y > in.groundMin.y))
        Fail(in, "the ground rectangle has no area");
    if (!(in.cellSize > 0) || !(in.cellHeight > 0)) Fail(in, "cell size and height must be positive");
    if (!(in.agentRadius >= 0) || !(in.agentHeight > 0) || !(in.agentMaxClimb >= 0))
        Fail(in, "the agent's radius, height and climb must be positive");
    // Counted in floating point before any conversion to int, so a huge map is rejected rather
    // than overflowing. A 100 x 100 ground at cell size 0.3 gives 334 * 334 = 111556 cells.
    const double cells = std::ceil((in.groundMax.x - in.groundMin.x) / in.cellSize) *
                         std::ceil((in.groundMax.y - in.groundMin.y) / in.cellSize);
    if (cells > static_cast<double>(MaxCells)) Fail(in, "the ground is too large for its cell size");
    for (const auto& o : in.obstacles)
        if (!Finite(o.center.x) || !Finite(o.center.z) || !Finite(o.size.x) || !Finite(o.size.z) ||
            !Finite(o.radius) || !Finite(o.yaw))
            Fail(in, "an obstacle has a non-finite position or size");
}

// The obstacle's footprint as a convex polygon (x, y, z triples).
std::vector<float> FootprintOf(const NavObstacle& o, float y) {
    std::vector<float> v;
    if (o.shape == NavObstacle::Shape::Cylinder) {
        constexpr int Sides = 12;
        // Circumscribe the circle so the polygon covers all of it.
        const float r = std::fabs(o.radius) / std::cos(Pi / Sides);
        for (int i = 0; i < Sides; ++i) {
            const float a = 2 * Pi * i / Sides;
            v.insert(v.end(), {o.center.x + r * std::cos(a), y, o.center.z + r * std::sin(a)});
        }
        return v;
    }
    const float hx = std::fabs(o.size.x) * 0.5f, hz = std::fabs(o.size.z) * 0.5f;
    const Quat q = Quat::Yaw(o.yaw);
    // Listed around the rectangle, not diagonally, so the outline doesn't cross itself. Negative
    // sizes were made positive above.
    const Vec3 corners[] = {{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}};
    for (const Vec3& c : corners) {
        const Vec3 w = q * c;
        v.insert(v.end(), {o.center.x + w.x, y, o.center.z + w.z});
    }
    return v;
}

struct Config {
    rcConfig rc{};
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;
};

Config MakeConfig(const NavMeshInput& in) {
    Config c;
    rcConfig& rc = c.rc;
    rc.cs = in.cellSize;
    rc.ch = in.cellHeight;
    rc.walkableSlopeAngle = 45;
    // Recast wants these in whole cells, and each is rounded to the cautious side: headroom and
    // radius up, climb down. With the defaults, a radius of 0.5 at cell size 0.3 becomes 2 cells,
    // so the real clearance is 0.6.
    rc.walkableHeight = static_cast<int>(std::ceil(in.agentHeight / rc.ch));
    rc.walkableClimb = static_cast<int>(std::floor(in.agentMaxClimb / rc.ch));
    rc.walkableRadius = static_cast<int>(std::ceil(in.agentRadius / rc.cs));
    rc.maxEdgeLen = static_cast<int>(12 / rc.cs);
    rc.maxSimplificationError = 1.3f;
    // Areas are in cells: isolated patches under 64 cells are dropped, which at cell size 0.3 is
    // about 5.8 square units.
    rc.minRegionArea = 8 * 8;
    rc.mergeRegionArea = 20 * 20;
    rc.maxVertsPerPoly = VertsPerPoly;
    rc.detailSampleDist = rc.cs * 6;
    rc.detailSampleMaxError = rc.ch;
    // The ground corners are Vec2, so their y is the world's z. Vertically the box reaches one
    // unit below the ground and one above the agent's head.
    rc.bmin[0] = in.groundMin.x;
    rc.bmin[1] = in.groundY - 1;
    rc.bmin[2] = in.groundMin.y;
    rc.bmax[0] = in.groundMax.x;
    rc.bmax[1] = in.groundY + in.agentHeight + 1;
    rc.bmax[2] = in.groundMax.y;
    rcCalcGridSize(rc.bmin, rc.bmax, rc.cs, &rc.width, &rc.height);
    return c;
}

RcPtr<rcCompactHeightfield> Voxelize(rcContext& ctx, const NavMeshInput& in, const rcConfig& rc) {
    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, rc.width, rc.height, rc.bmin, rc.bmax, rc.cs, rc.ch))
        Fail(in, "out of memory for the height field");
    const float y = in.groundY;
    const float verts[] = {in.groundMin.x, y, in.groundMin.y, in.groundMin.x, y, in.groundMax.y,
                           in.groundMax.x, y, in.groundMax.y, in.groundMax.x, y, in.groundMin.y};
    // This winding makes both normals point up. Reversed, rcMarkWalkableTriangles would see a
    // surface facing down and leave it unwalkable.
    const int tris[] = {0, 1, 2, 0, 2, 3};
    unsigned char areas[2] = {0, 0};
    rcMarkWalkableTriangles(&ctx, rc.walkableSlopeAngle, verts, 4, tris, 2, areas);
    if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *solid, rc.walkableClimb))
        Fail(in, "the ground could not be rasterized");
    rcFilterLowHangingWalkableObstacles(&ctx, rc.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, rc.walkableHeight, rc.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, rc.walkableHeight, *solid);
    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, rc.walkableHeight, rc.walkableClimb, *solid, *chf))
        Fail(in, "the compact height field could not be built");
    // Obstacles first, erosion after: the erosion then keeps the agent's radius
    // away from obstacles as well as from the ground's edge.
    for (const auto& o : in.obstacles) {
        auto poly = FootprintOf(o, y);
        // Obstacles are never rasterized; they only turn the ground cells under them into null
        // area. The height band therefore just has to contain the ground, and the extra unit at
        // each end ensures that even for an obstacle of zero height.
        const float top = y + std::max(o.shape == NavObstacle::Shape::Box ? o.size.y : o.height, 0.0f) + 1;
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(poly.size() / 3), y - 1, top, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, rc.walkableRadius, *chf)) Fail(in, "erosion failed");
    return chf;
}

}  // namespace

// Runs the stages in a fixed order, each consuming the result of the one before. The caller owns
// the returned mesh.
dtNavMesh* BuildNavMesh(const NavMeshInput& in) {
    Validate(in);
    rcContext ctx(false);
    Config cfg = MakeConfig(in);
    const rcConfig& rc = cfg.rc;
    auto chf = Voxelize(ctx, in, rc);
    if (!rcBuildDistanceField(&ctx, *chf) || !rcBuildRegions(&ctx, *chf, 0, rc.minRegionArea, rc.mergeRegionArea))
        Fail(in, "regions could not be built");
    RcPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, rc.maxSimplificationError, rc.maxEdgeLen, *contours))
        Fail(in, "contours could not be built");
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, rc.maxVertsPerPoly, *pmesh))
        Fail(in, "the polygon mesh could not be built");
    // Obstacles and erosion can consume the whole ground without any Recast call failing, so an
    // empty result needs its own check.
    if (pmesh->npolys == 0) Fail(in, "nothing on it is walkable");
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, rc.detailSampleDist, rc.detailSampleMaxError, *dmesh))
        Fail(in, "the detail mesh could not be built");
    // Detour's query filter accepts a polygon only if its flags share a bit with the include
    // flags. Left at zero, no polygon would ever be found.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Unlike the rcConfig values, these are in world units, not cells.
    params.walkableHeight = in.agentHeight;
    params.walkableRadius = in.agentRadius;
    params.walkableClimb = in.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = rc.cs;
    params.ch = rc.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) Fail(in, "Detour refused the polygon mesh");
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh takes ownership of data once init succeeds, and
    // dtFreeNavMesh then releases both. If init fails, the data still belongs to this function and
    // is freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        Fail(in, "Detour could not load the polygon mesh");
    }
    return mesh;
}

}  // namespace sf
