/*
 * Decides how a produced item looks and where it lands. A spawner goes through
 * `ResourceSpawnInfoReference::info`, which picks one placement by `type`, then calls `Initialize`
 * once, and for each item `SpawnModel` followed by `SetSpawnLocation` with the same index. The two
 * placements by ray share `Cast` and `Stand`, which turn a hit, or a miss, into a position and a
 * rotation. Spots and the single point need no ray.
 */
#include "gameplay/spawning/resource_spawn_info.h"

#include "base/random.h"
#include "base/reflection/type_builder.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/line_renderer.h"
#include "framework/timing/invoker.h"
#include "framework/util/game_util.h"

namespace QAL {

using base::Ref;
using base::Vec3;
using engine::SceneObject;

namespace {

using base::Random;

// `way` is an offset from `from`, not the line's end. Each line is an object of its own, removed
// after 5 seconds.
void ShowDebugLine(Vec3 from, Vec3 way, base::Color color) {
    constexpr float SECONDS = 5;
    const Ref<SceneObject> object = SceneObject::Create("Debug Ray");
    const auto line = object->AddComponent<engine::LineRenderer>();
    line->positions = {from, from + way};
    line->startColor = line->endColor = color;
    CInvoker::InvokeDelayed([object] { GameUtil::SafeDestroy(object); }, SECONDS);
}

}  // namespace

void ResourceSpawnInfo::Describe(base::TypeBuilder<ResourceSpawnInfo>& type) {
    type.Field("modelSelection", &ResourceSpawnInfo::modelSelection);
}

// The base ignores the index; placement on spots needs it to copy the right one.
Ref<SceneObject> ResourceSpawnInfo::SpawnModel(int /*index*/, const ResourceReference& resource) const {
    return modelSelection == ModelSelection::DEFAULT_MODEL ? ResourceUtility::SpawnResourceMainModel(resource)
                                                           : ResourceUtility::SpawnResourceRandomWorldModel(resource);
}

void ResourceSpawnInfoPoint::Describe(base::TypeBuilder<ResourceSpawnInfoPoint>& type) {
    type.Base<ResourceSpawnInfo>();
    type.Field("point", &ResourceSpawnInfoPoint::point);
}

void ResourceSpawnInfoPoint::SetSpawnLocation(SceneObject& item, Vec3 /*source*/, int /*index*/) const {
    // Every item lands on the same point and keeps its rotation.
    item.setPosition(point->position());
}

void ResourceSpawnInfoRaycast::Describe(base::TypeBuilder<ResourceSpawnInfoRaycast>& type) {
    using Self = ResourceSpawnInfoRaycast;
    type.Base<ResourceSpawnInfo>();
    type.Field("layer", &Self::layer).Field("modelUpAxis", &Self::modelUpAxis);
    type.Field("hitNormalOffset", &Self::hitNormalOffset);
}

engine::RaycastHit ResourceSpawnInfoRaycast::Cast(const base::Ray& ray, float length, Vec3 fallback) const {
    // Replacing a miss here means that callers can use the hit's point and normal without
    // checking.
    return engine::Physics::Raycast(ray, length, engine::LayerMask::Only(layer))
        .value_or(engine::RaycastHit{.point = fallback, .normal = base::UP});
}

void ResourceSpawnInfoRaycast::Stand(SceneObject& item, const engine::RaycastHit& hit, Vec3 heading) const {
    // A zero vector has no direction to turn to; a `radius` of 0 yields one, for instance.
    if (heading == Vec3()) heading = base::FORWARD;
    item.setPosition(hit.point);
    // With Y up the model faces the heading and its top follows the normal. With Z up the two swap
    // places.
    if (modelUpAxis == Axis::Y) item.setRotation(base::LookRotation(heading, hit.normal));
    if (modelUpAxis == Axis::Z) item.setRotation(base::LookRotation(hit.normal, heading));
}

void ResourceSpawnInfoRaycastCircle::Describe(base::TypeBuilder<ResourceSpawnInfoRaycastCircle>& type) {
    using Self = ResourceSpawnInfoRaycastCircle;
    type.Base<ResourceSpawnInfoRaycast>();
    type.Field("radius", &Self::radius).Field("rayHeight", &Self::rayHeight);
    type.Field("positionModelOnFloor", &Self::positionModelOnFloor).Field("worldYOffset", &Self::worldYOffset);
}

void ResourceSpawnInfoRaycastCircle::SetSpawnLocation(SceneObject& item, Vec3 source, int /*index*/) const {
    const auto withinSquare = [this] {
        return Vec3{Random::Range(-radius, radius), 0, Random::Range(-radius, radius)};
    };
    const Vec3 place = source + withinSquare();
    // The ray starts `rayHeight` above the place and runs twice as far, so a height of 5 finds
    // ground from 5 above the spawner to 5 below. On a miss the item stays level with the spawner.
    const engine::RaycastHit hit = Cast({place + base::UP * rayHeight, -base::UP}, 2 * rayHeight, place);
    // A second, independent draw serves as the heading, so items face random ways.
    Stand(item, hit, withinSquare());
    if (positionModelOnFloor) GameUtil::PositionObjectOnFloor(item, hit.point);
    // Starts from the item's position rather than the hit, which keeps what
    // `PositionObjectOnFloor` did. Both offsets are subtracted: on level ground, 0.2 and 0.1 sink
    // the item by 0.3.
    item.setPosition(item.position() - hit.normal * hitNormalOffset - base::UP * worldYOffset);
}

void ResourceSpawnInfoRaycastSphere::Describe(base::TypeBuilder<ResourceSpawnInfoRaycastSphere>& type) {
    using Self = ResourceSpawnInfoRaycastSphere;
    type.Base<ResourceSpawnInfoRaycast>();
    type.Field("sphere", &Self::sphere).Field("useOnlyTopHalf", &Self::useOnlyTopHalf).Field("debug", &Self::debug);
}

// Casts from a random point on the sphere's surface toward its centre, and no further than that.
// If nothing is in the way, the item stays on the surface, upright.
void ResourceSpawnInfoRaycastSphere::SetSpawnLocation(SceneObject& item, Vec3 /*source*/, int /*index*/) const {
    Vec3 outward = Random::OnUnitSphere() * sphere->radius();
    // Mirrors a point of the lower half upward instead of drawing again, so the ray never comes
    // from below.
    if (useOnlyTopHalf) outward.y = std::abs(outward.y);
    const Vec3 start = sphere->object().position() + sphere->center() + outward;
    const engine::RaycastHit hit = Cast({start, base::Normalized(-outward)}, sphere->radius(), start);
    if (debug) {
        ShowDebugLine(start, -outward, {1, 0, 0, 1});
        ShowDebugLine(hit.point, hit.normal, {0, 1, 0, 1});
    }
    Stand(item, hit, Vec3{Random::Range(-1, 1), 0, Random::Range(-1, 1)});
    item.setPosition(hit.point - hit.normal * hitNormalOffset);
}

void ResourceSpawnInfoSpots::Describe(base::TypeBuilder<ResourceSpawnInfoSpots>& type) {
    type.Base<ResourceSpawnInfo>();
    type.Field("useSpotsAsResourceModels", &ResourceSpawnInfoSpots::useSpotsAsResourceModels);
    type.Field("spots", &ResourceSpawnInfoSpots::spots);
}

void ResourceSpawnInfoSpots::Initialize() {
    // Spots that only mark places are left as they are.
    if (!useSpotsAsResourceModels) return;
    for (const Ref<SceneObject>& spot : spots) spot->SetActive(false);
}

Ref<SceneObject> ResourceSpawnInfoSpots::SpawnModel(int index, const ResourceReference& resource) const {
    if (!useSpotsAsResourceModels) return ResourceSpawnInfo::SpawnModel(index, resource);
    const Ref<SceneObject> model = Instantiate(Spot(index), Vec3(), base::Quat());
    // The copy is made from a spot that `Initialize` has hidden, so it has to be shown. `resource`
    // and `modelSelection` play no part here.
    model->SetActive(true);
    return model;
}

void ResourceSpawnInfoSpots::SetSpawnLocation(SceneObject& item, Vec3 /*source*/, int index) const {
    // Takes the rotation as well. As the index is the one given to `SpawnModel`, a copy ends up
    // exactly where its original is.
    item.SetPositionAndRotation(Spot(index)->position(), Spot(index)->rotation());
}

Ref<SceneObject> ResourceSpawnInfoSpots::Spot(int index) const {
    if (spots.empty()) throw base::Error("A placement on spots needs at least one");
    // More items than spots wrap around: with 3 spots, index 4 gives spot 1. The check above also
    // prevents a modulo by zero. The index must not be negative.
    return spots[index % spots.size()];
}

void ResourceSpawnInfoReference::Describe(base::TypeBuilder<ResourceSpawnInfoReference>& type) {
    using Self = ResourceSpawnInfoReference;
    type.Field("type", &Self::type).Field("spawnCircle", &Self::spawnCircle).Field("spawnSphere", &Self::spawnSphere);
    type.Field("spawnSpots", &Self::spawnSpots).Field("spawnPoint", &Self::spawnPoint);
}

const ResourceSpawnInfo& ResourceSpawnInfoReference::info() const {
    switch (type) {
        case Type::RAYCASTED_SPHERE: return spawnSphere;
        case Type::SPOTS: return spawnSpots;
        case Type::POINT: return spawnPoint;
        // Serves `RAYCASTED_CIRCLE` and any value without a case.
        default: return spawnCircle;
    }
}

}  // namespace QAL
