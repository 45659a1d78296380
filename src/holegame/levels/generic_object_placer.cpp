/*
 * Gives each object of a level its size and its place on the floor. The pieces come in as one list
 * ordered by the level's entries, and each entry's run is set on a grid of its own whose cells are
 * tried from the centre outwards. The radius reached by one run decides where the next may begin.
 * Placed pieces return to the group and are handed to physics and drawing, while the rest are
 * gathered and destroyed at the end.
 */
#include "holegame/levels/generic_object_placer.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/util/game_util.h"
#include "holegame/flow/game_manager.h"
#include "holegame/levels/level.h"
#include "holegame/levels/material_instance_manager.h"

namespace {

using base::Ref;
using base::Vec3;
using QAL::GameUtil;

/// The ground that the hole starts on stays clear.
constexpr float FIRST_RING_RADIUS = 0.75f;
constexpr int PIECE_RENDER_QUEUE = 1990;

// Scales by the longest side, so the proportions stay: a piece measuring 1.25 along its longest
// side gets a scale of 0.4 for a size of 0.5.
void Resize(engine::SceneObject& piece, float size) {
    const Vec3 now = GameUtil::GetObjectBoundingBoxSize(piece);
    piece.setLocalRotation({});
    piece.setLocalScale(Vec3(size / std::max({now.x, now.y, now.z})));
}

// Copies the shader, the instancing switch and the listed numbers. Nothing else is set here, so a
// material's colour is not taken from the common one.
void TakeLookOf(const engine::Material& common, engine::Material& material) {
    material.enableInstancing = common.enableInstancing;
    material.shader = common.shader;
    for (const char* property : {"_Glossiness", "_Metallic", "_Hue", "_Contrast", "_Saturation", "_Brightness"}) {
        material.SetFloat(property, common.GetFloat(property));
    }
}

}  // namespace

void GenericObjectPlacer::Describe(base::TypeBuilder<GenericObjectPlacer>& type) {
    type.Field("area", &GenericObjectPlacer::area);
}

void GenericObjectPlacer::PlacePiecesRandomSizeGroupedPlacement(GenericObjectGroup& group, const Level& level) {
    base::LogInfo("Generating Placements for Level {0}: Found {1} object groups", level.levelIndex() + 1,
                  level.objects.size());
    const Ref<GameManager> settings = GameManager::instance();

    // The group is emptied and then refilled with the pieces that found a place, so its count
    // afterwards is the number that can really be swallowed.
    const GenericObjectGroup::Objects pieces = std::exchange(group.spawnedObjects, {});
    GenericObjectGroup unplaced;
    auto next = pieces.begin();
    float innerRadius = FIRST_RING_RADIUS;
    for (int sizeGroup = 0; sizeGroup < std::ssize(level.objects); ++sizeGroup) {
        // The run's length is limited in the same way as in `Level::CreateObjectGroup`, where a
        // negative number also counts as 0, so `next` stays in step with the entries. The two must
        // change together.
        const auto end = next + base::Clamp<ptrdiff_t>(level.objects[sizeGroup].number, 0, pieces.end() - next);
        if (next == end) continue;

        // Doubles with each entry: a base size of 0.25 gives 0.25, 0.5, 1 and so on.
        const float size = std::ldexp(settings->baseObjectSize, sizeGroup);
        const std::vector<GridCell> cells = CellsBeyond(innerRadius, size * settings->autoPlacementSpacing);
        for (auto cell = cells.begin(); next != end; ++next) {
            // The search goes on from the last cell, so a blocked cell is not tested again for
            // this run. Once the cells are used up, each remaining piece of the run ends in
            // `unplaced`.
            cell = std::find_if(cell, cells.end(), CanPlaceGridCell);
            if (cell == cells.end()) {
                unplaced.spawnedObjects.push_back(*next);
                continue;
            }
            engine::SceneObject& piece = (*next)->object();
            Resize(piece, size);
            GameUtil::PositionObjectOnFloor(piece, cell->position);
            piece.GetOrAddComponent<GenericObjectData>()->group = sizeGroup + 1;
            ProcessPlacedPiece(**next);
            group.spawnedObjects.push_back(*next);
            // The next ring keeps one of its own objects' length away from this one.
            innerRadius = cell++->distanceFromCenter + 2 * size;
        }
    }

    if (unplaced.totalNumObjects() == 0) return;
    base::LogError("The level '{}' has no room for {} of its objects", level.type, unplaced.totalNumObjects());
    unplaced.DeleteObjects();
}

std::vector<GenericObjectPlacer::GridCell> GenericObjectPlacer::CellsBeyond(float innerRadius, float side) const {
    const Vec3 extent = area->size();
    const Vec3 centre = object().position();
    std::vector<GridCell> cells;
    // Only whole cells count. An extent of 10 with a side of 3 gives three columns, centred at
    // -3.5, -0.5 and 2.5, and the remaining strip at the far edge stays empty.
    for (int x = 0, columns = base::FloorToInt(extent.x / side); x < columns; ++x) {
        for (int z = 0, rows = base::FloorToInt(extent.z / side); z < rows; ++z) {
            const Vec3 position(side / 2 + side * x - extent.x / 2, 0, side / 2 + side * z - extent.z / 2);
            const float distance = glm::distance(position, centre);
            if (distance > innerRadius) cells.push_back({base::Vec2(side), position, distance});
        }
    }
    // Many cells are equally far from the centre. A stable sort keeps those in grid order, so the
    // layout repeats.
    std::ranges::stable_sort(cells, {}, &GridCell::distanceFromCenter);
    return cells;
}

// Sweeps a cube as wide as the cell straight down onto it and looks only at the two named layers,
// so pieces that are already placed do not block a cell.
bool GenericObjectPlacer::CanPlaceGridCell(const GridCell& cell) {
    constexpr float DROP = 10;
    return !engine::Physics::BoxCast({cell.position + base::UP * DROP, -base::UP}, Vec3(cell.size.x / 2), {}, DROP,
                                     engine::LayerMask::Of({"Walls", "CollectBlocker"}));
}

void GenericObjectPlacer::ProcessPlacedPiece(GenericObject& piece) {
    piece.EnablePhysics(true);
    // Such a piece still falls, but it keeps its own materials and render queue.
    if (!piece.useSharedMaterial) return;

    const Ref<GameManager> settings = GameManager::instance();
    for (const auto& renderer : piece.GetComponentsInChildren<engine::MeshRenderer>()) {
        auto materials = renderer->sharedMaterials();
        for (base::Shared<engine::Material>& material : materials) {
            // The substitute is fetched before anything is changed, so the queue and the look are
            // set on what the manager returns. The list is a local copy and takes effect only when
            // it is handed back to the renderer.
            material = MaterialInstanceManager::GetMaterial(material);
            material->setRenderQueue(PIECE_RENDER_QUEUE);
        }
        // Only the first material takes the common look.
        if (settings->useCommonShader) TakeLookOf(*settings->commonShader, *materials[0]);
        renderer->setSharedMaterials(materials);
    }
}
