/*
 * Bakes loose triangles into a mesh that agents can walk on, with Recast for the shape and Detour
 * for paths and crowds. Bake leads through the stages: the triangles fill a grid of cells, cells
 * where an agent does not fit are removed, the rest is traced into outlines and polygons, and the
 * result is packed for Detour. A failed stage throws, while ground that merely offers nowhere to
 * walk gives null. The crowd is made last, because it works on the finished mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include <numeric>
#include <vector>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "base/error.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace engine {
namespace {

using base::Vec3;

// The size of the crowd. Once it is full, adding an agent gives -1 and NavMeshAgent::Join returns
// false.
constexpr int MAX_AGENTS = 256;
// Bounds the longer side of the grid, whose cost grows with the square: 4096 both ways is already
// some 16.8 million columns.
constexpr int MAX_CELLS_ACROSS = 4096;
// Must not be zero: Detour's default filter passes only polygons that share a flag with it.
constexpr unsigned short WALKABLE = 1;

// Recast's objects must go back through its own free functions. Holding them this way also frees
// them when Require throws halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, std::string_view stage) {
    if (!succeeded) throw base::Error("The navigation mesh could not be baked: {} failed", stage);
}

rcConfig ConfigFor(std::span<const Vec3> corners, const NavMeshSurface& settings) {
    rcConfig config{};
    // Recast reads the corners as one flat array of floats, so Vec3 must be three packed floats.
    // There must be at least one corner, which Bake sees to.
    rcCalcBounds(&corners.front().x, static_cast<int>(corners.size()), config.bmin, config.bmax);
    const float across = std::max(config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2]);
    // Put as a negation so that a NaN is refused too, along with zero and negative sizes. Ground
    // 100 across with cells of 0.01 would need 10000 of them and throws.
    if (!(settings.cellSize > 0 && across / settings.cellSize <= MAX_CELLS_ACROSS)) {
        throw base::Error("A cell size of {} does not suit ground that is {} across", settings.cellSize, across);
    }
    config.cs = settings.cellSize;
    config.ch = settings.cellSize / 3;
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    config.walkableSlopeAngle = settings.maxSlope;
    // From here sizes are in cells, rounded to the cautious side: room needed goes up, the step
    // goes down. With cells of 0.375, `ch` is 0.125, so a height of 2 gives 16, a step of 0.4
    // gives 3 rather than 3.2, and a radius of 0.5 gives 2 rather than 1.33.
    config.walkableHeight = base::CeilToInt(settings.agentHeight / config.ch);
    config.walkableClimb = base::FloorToInt(settings.stepHeight / config.ch);
    config.walkableRadius = base::CeilToInt(settings.agentRadius / config.cs);
    // The values that Recast recommends.
    config.maxEdgeLen = 80;
    config.maxSimplificationError = 1.3f;
    // Counted in cells. Isolated regions below the first value are dropped, so a small platform
    // may get no mesh; regions below the second are merged with a neighbour where possible.
    config.minRegionArea = 64;
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = config.ch;
    return config;
}

/// The cells that an agent can stand in.
Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const rcConfig& config,
                                              std::span<const Vec3> corners) {
    const int cornerCount = static_cast<int>(corners.size());
    // No corner is shared between triangles, so the indices simply count up.
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Starts at zero, Recast's mark for ground that cannot be walked on, and only fitting
    // triangles are changed. The winding counts: a triangle that faces down stays unwalkable, yet
    // is still rasterised as an obstacle.
    std::vector<unsigned char> areas(corners.size() / 3);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, &corners.front().x, cornerCount, indices.data(),
                            cornerCount / 3, areas.data());

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch) &&
                rcRasterizeTriangles(&context, &corners.front().x, areas.data(), cornerCount / 3, *solid,
                                     config.walkableClimb),
            "rasterising");
    // This filter goes first because it adds ground, such as the top of a kerb, and would
    // otherwise undo the work of the ledge filter. The other two only take ground away.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Each step needs the one before. Eroding by the radius lets paths treat an agent as a point,
    // and it must precede the distance field, from which the regions grow.
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *cells) &&
                rcErodeWalkableArea(&context, config.walkableRadius, *cells) &&
                rcBuildDistanceField(&context, *cells) &&
                rcBuildRegions(&context, *cells, 0, config.minRegionArea, config.mergeRegionArea),
            "finding regions");
    return cells;
}

void Load(dtNavMesh& mesh, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const NavMeshSurface& settings) {
    const std::vector<unsigned short> flags(polygons.npolys, WALKABLE);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // In world units here, unlike the fields of the same names in rcConfig, which count cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing");
    // Once this succeeds the mesh owns `data` and frees it with the tile. Until then it belongs to
    // this function, which must free it before Require throws.
    const bool wasTaken = dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
    if (!wasTaken) dtFree(data);
    Require(wasTaken, "loading");
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Bake(std::span<const Vec3> corners, const NavMeshSurface& settings) {
    if (corners.empty()) return nullptr;
    rcContext context(/*state=*/false);
    const rcConfig config = ConfigFor(corners, settings);
    const Owned<rcCompactHeightfield> cells = FindWalkableCells(context, config, corners);

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *cells, config.maxSimplificationError, config.maxEdgeLen, *contours), "tracing");
    // No outline means no walkable ground, which is an answer and not a failure.
    if (contours->nconts == 0) return nullptr;
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
                rcBuildPolyMeshDetail(&context, *polygons, *cells, config.detailSampleDist, config.detailSampleMaxError,
                                      *detail),
            "making polygons");

    auto baked = std::make_unique<NavMesh>();
    Load(baked->_mesh, *polygons, *detail, settings);
    // The crowd keeps a pointer to the mesh beside it, so both live in one object on the heap. The
    // cell size stands in for a smaller agent radius, which keeps the value above zero.
    Require(baked->_crowd.init(MAX_AGENTS, std::max(settings.agentRadius, config.cs), &baked->_mesh),
            "making the crowd");
    return baked;
}

// Searches a box that reaches `range` to each side of the point. The polygon stays 0 when nothing
// is found, so it tells success without the status. The crowd's own filter is used, so a spot
// found here suits its agents.
std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float range) const {
    const Vec3 extents(range);
    Spot spot;
    _crowd.getNavMeshQuery()->findNearestPoly(&point.x, &extents.x, _crowd.getFilter(0), &spot.polygon, &spot.point.x);
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

}  // namespace engine
