/*
 * Gathers what one view draws and turns it into batches of instances. Begin stores the view, the
 * frustum and the slope of shadows, which the calls that add items rely on, so it comes first.
 * Each added item pairs a state with an index into the instances. Finish sorts the items, merges
 * neighbours of equal state into batches, lays their instances side by side and then moves the
 * nearest opaque batches forward.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <numeric>

#include "engine/render/flat_shapes.h"

namespace engine {
namespace {

using base::Bounds;
using base::Mat4;
using base::Vec2;
using base::Vec3;

/// Bounds the length of shadows under a low sun.
constexpr float MIN_SUN_STEEPNESS = 0.2f;
/// What rises no further than this above the ground is part of it.
constexpr float MIN_SHADOWING_HEIGHT = 0.02f;
/// A blob's soft edge reaches beyond the outline of its object.
constexpr float BLOB_SPREAD = 1.22f;
/// A blob is half as dark when its object floats this high.
constexpr float BLOB_HALVING_HEIGHT = 2;

}  // namespace

void DrawList::Begin(const CameraView& view, const Light& light) {
    _view = view;
    _light = light;
    const Vec3 direction = base::Normalized(light.direction);
    // How far a shadow shifts sideways per unit of height. A direction of (0.6, -0.8, 0) gives
    // 0.75 along x; a lower sun is divided by 0.2 at least, which also covers light that is level
    // or comes from below.
    _shadowSlope = base::Flat(direction) / std::max(-direction.y, MIN_SUN_STEEPNESS);

    // GLM stores columns, so the transpose makes each row of the matrix addressable. The clip test
    // -w <= x <= w then becomes two planes, row 3 plus and minus row 0, and likewise for y and z.
    // They are not normalized, which is enough for a test of sign.
    const Mat4 rows = glm::transpose(view.viewProjection);
    _frustum = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    _items.clear();
    _instances.clear();
}

// Written so that bounds which are not a number are not seen.
bool DrawList::Sees(const Bounds& worldBounds) const {
    const Vec3 extents = worldBounds.extents();
    return std::ranges::all_of(_frustum, [&](const base::Vec4& plane) {
        // Adds the box's reach along the plane's normal to its centre's value, so a box fails only
        // when it lies wholly behind one plane. One just outside a corner of the frustum may still
        // pass.
        return glm::dot(Vec3(plane), worldBounds.center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
    });
}

void DrawList::AddSurface(const Mesh& mesh, int submesh, const Material& material, const Mat4& matrix, base::Color tint,
                          Vec3 sortPoint, bool isOutlined) {
    const State state{.mesh = &mesh,
                      .material = &material,
                      .submesh = submesh,
                      .queue = material.renderQueue(),
                      .isOutlined = isOutlined};
    if (material.blend == Blend::Opaque) return Add(state, matrix, tint);
    const float distance = glm::distance(sortPoint, _view.position);
    // A distance that is not a number would break the strict ordering that the sort in Finish
    // needs.
    if (std::isfinite(distance)) Add(state, matrix, tint, distance);
}

void DrawList::AddOutline(const Mesh& mesh, const Mat4& matrix, base::Color color, float width, int queue) {
    if (width > 0)
        Add({.pass = Pass::Outline, .mesh = &mesh.hull(), .queue = queue, .outlineWidth = width}, matrix, color);
}

// The blob is the exact shadow of the ellipsoid that fills the mesh's box, so it turns and stretches with the object.
void DrawList::AddBlobShadow(const Mesh& mesh, const Mat4& matrix, const Bounds& worldBounds, float ground) {
    if (worldBounds.max().y < ground + MIN_SHADOWING_HEIGHT) return;
    Vec3 moments;  // xx, xz and zz.
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis of the box becomes a world-space diameter of the ellipsoid, which the slope
        // then slides onto the ground. Summing the products of the three gives the outline of the
        // flattened ellipse, whatever the rotation.
        const Vec3 diameter = Vec3(matrix[axis]) * mesh.bounds().size[axis] * BLOB_SPREAD;
        const Vec3 flat = diameter + _shadowSlope * diameter.y;
        moments += Vec3(flat.x * flat.x, flat.x * flat.z, flat.z * flat.z);
    }
    if (moments.x <= 0) return;
    // Splits the moments into two edge vectors for the square. Moments of 4, 2 and 5 give across =
    // (2, 0, 1) and along = (0, 0, 2). The clamp in `along` keeps rounding from putting a negative
    // under the root.
    const Vec3 across = Vec3(moments.x, 0, moments.y) / std::sqrt(moments.x);
    const Vec3 along(0, 0, std::sqrt(std::max(moments.z - across.z * across.z, 0.0f)));
    const float height = worldBounds.center.y - ground;
    // The blob slides by the height of the object's centre, and stays put when that centre is
    // below the ground.
    const Vec3 center =
        Vec3(worldBounds.center.x, ground, worldBounds.center.z) + _shadowSlope * std::max(height, 0.0f);
    if (!Sees({center, glm::abs(across) + along})) return;

    const float floating = std::max(worldBounds.min().y - ground, 0.0f);
    // The part of the object above the ground: a box from -1 to 3 over ground 0 gives 0.75. The
    // floor on the divisor keeps a flat box from dividing by zero.
    const float shareAbove =
        base::Clamp01((worldBounds.max().y - ground) / std::max(worldBounds.size.y, MIN_SHADOWING_HEIGHT));
    Add({.pass = Pass::BlobShadow, .mesh = &MeshOf(FlatShape::Square), .queue = Material::SHADOW_QUEUE},
        Mat4({across, 0}, {along, 0}, {}, {center, 1}),
        base::WHITE.WithAlpha(shareAbove / (1 + floating / BLOB_HALVING_HEIGHT)));
}

void DrawList::AddCastShadow(const Mesh& mesh, const Mat4& matrix, const Bounds& worldBounds, float ground) {
    const float top = worldBounds.max().y - ground;
    if (top < MIN_SHADOWING_HEIGHT) return;
    const Vec3 reach = _shadowSlope * top;
    const Vec3 foot(worldBounds.center.x, ground, worldBounds.center.z);
    // The shadow runs from the foot to where the top's shadow falls, so the tested box is centred
    // halfway and widened by the whole reach.
    if (!Sees({foot + reach * 0.5f, base::Flat(worldBounds.size) + glm::abs(reach)})) return;
    // The tint carries the height of the ground here, not a colour.
    Add({.pass = Pass::CastShadow, .mesh = &mesh, .queue = Material::SHADOW_QUEUE}, matrix, {ground, 0, 0, 0});
}

void DrawList::Add(State state, const Mat4& matrix, base::Color tint, float distance) {
    if (state.mesh->triangleCount() == 0) return;
    // A negative determinant reverses the winding of faces and so does an upside-down target; both
    // together cancel out. Being part of the state, this keeps mirrored copies out of the batches
    // of unmirrored ones.
    state.isMirrored = (glm::determinant(glm::mat3(matrix)) < 0) != _view.upsideDown;
    const Mat4 rows = glm::transpose(matrix);
    // The index is the size before the push below, so these two lines must keep their order.
    _items.push_back({.state = state, .distance = distance, .instance = static_cast<uint32_t>(_instances.size())});
    _instances.push_back({{rows[0], rows[1], rows[2]}, tint});
}

void DrawList::Finish() {
    for (Item& item : _items) {
        if (item.distance != OPAQUE) continue;
        const std::array<base::Vec4, 3>& rows = _instances[item.instance].rows;
        // The translation sits in the w of each row. The squared distance orders copies just as
        // well, without a root.
        const Vec3 offset = Vec3(rows[0].w, rows[1].w, rows[2].w) - _view.position;
        item.nearness = glm::dot(offset, offset);
    }
    // Within a queue, opaque items come before blended ones. Opaque ones are grouped by state,
    // then nearest first; blended ones go from far to near, whatever their state. The instance
    // index settles ties, so the order is the same on each run though the sort is not stable.
    std::ranges::sort(_items, [](const Item& a, const Item& b) {
        if (a.state.queue != b.state.queue) return a.state.queue < b.state.queue;
        const bool isBlended = a.distance != OPAQUE;
        if (isBlended != (b.distance != OPAQUE)) return !isBlended;
        if (a.distance != b.distance) return a.distance > b.distance;
        if (!isBlended && a.state != b.state) return a.state < b.state;
        if (a.nearness != b.nearness) return a.nearness < b.nearness;
        return a.instance < b.instance;
    });

    _batches.clear();
    _sortedInstances.clear();
    _batchOrder.clear();
    for (const Item& item : _items) {
        if (_batches.empty() || _batches.back().state != item.state) {
            _batches.push_back({item.state, _sortedInstances.size()});
            // Copies of one opaque state are sorted nearest first, so the item that opens a batch
            // gives the nearness of the whole batch.
            _batchOrder.push_back({item.distance == OPAQUE, item.nearness});
        }
        ++_batches.back().instanceCount;
        _sortedInstances.push_back(_instances[item.instance]);
    }
    OrderOpaqueBatches();
}

// Batches of one queue and pass may go in any order: the one with the nearest copy goes first.
void DrawList::OrderOpaqueBatches() {
    _order.resize(_batches.size());
    std::iota(_order.begin(), _order.end(), 0);
    // A blended batch matches nothing and forms a run of its own, which keeps its place from far
    // to near.
    const auto sameRun = [&](uint32_t a, uint32_t b) {
        return _batchOrder[a].isOpaque && _batchOrder[b].isOpaque &&
               _batches[a].state.queue == _batches[b].state.queue && _batches[a].state.pass == _batches[b].state.pass;
    };
    const auto nearerFirst = [&](uint32_t a, uint32_t b) {
        return _batchOrder[a].nearness != _batchOrder[b].nearness ? _batchOrder[a].nearness < _batchOrder[b].nearness
                                                                  : a < b;
    };
    for (size_t first = 0; first < _order.size();) {
        size_t end = first + 1;
        while (end < _order.size() && sameRun(_order[first], _order[end])) ++end;
        std::sort(_order.begin() + static_cast<ptrdiff_t>(first), _order.begin() + static_cast<ptrdiff_t>(end),
                  nearerFirst);
        first = end;
    }
    _orderedBatches.clear();
    // Each batch carries the index of its first instance, so batches can move without touching the
    // sorted instances.
    for (const uint32_t index : _order) _orderedBatches.push_back(_batches[index]);
    std::swap(_batches, _orderedBatches);
}

}  // namespace engine
