/*
 * Keeps the list of active spawn points and places chests on them. Markers enter and leave a
 * shared static list as their objects turn on and off. OnSpawn takes the first usable one, copies
 * the template under it, adds the collect behaviour, fits the box collider to the largest renderer
 * and only then calls OnSpawned. The static variant runs the same placement and afterwards freezes
 * the body that it found.
 */
#include "rewards/treasure/treasure_spawner.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/renderer.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/treasure/treasure_collect.h"

void TreasureSpawnerLocation::Describe(base::TypeBuilder<TreasureSpawnerLocation>& type) {
    type.Base<engine::Component>();
}

void TreasureSpawnerLocation::OnActivate() {
    // Removing an earlier entry first keeps the marker in the list only once and puts it at the
    // end when it becomes active again.
    Leave();
    spawnerLocations.emplace_back(this);
}

void TreasureSpawnerLocation::OnDeactivate() { Leave(); }

void TreasureSpawnerLocation::OnDispose() { Leave(); }

void TreasureSpawnerLocation::Leave() {
    // Also drops references whose marker is gone, so stale entries disappear whenever some marker
    // comes or goes.
    std::erase_if(spawnerLocations, [this](const base::Ref<TreasureSpawnerLocation>& location) {
        return !location || location.get() == this;
    });
}

namespace TavraSDK {
namespace {

base::Ref<engine::SceneObject> FreeSpawnPoint() {
    for (const auto& location : TreasureSpawnerLocation::spawnerLocations) {
        if (location && location->object().activeInHierarchy()) return &location->object();
    }
    return nullptr;
}

}  // namespace

void BaseTreasureSpawner::Describe(base::TypeBuilder<BaseTreasureSpawner>& /*type*/) {}

void TreasureSpawnerPhysics::Describe(base::TypeBuilder<TreasureSpawnerPhysics>& type) {
    type.Base<BaseTreasureSpawner>();
}

void TreasureSpawnerStatic::Describe(base::TypeBuilder<TreasureSpawnerStatic>& type) {
    type.Base<BaseTreasureSpawner>();
}

void BaseTreasureSpawner::OnSpawn(base::Ref<engine::SceneObject> chestTemplate,
                                  const BaseTreasureCollect& collectType) {
    const bool debug = Settings::TavraSettings::_DebugMode();
    const base::Ref<engine::SceneObject> spawnPoint = FreeSpawnPoint();
    if (!spawnPoint) {
        if (debug) base::LogError("Could not find place to spawn chest");
        return;
    }
    if (!chestTemplate) {
        base::LogError("A treasure was spawned without a template assigned: the treasure settings need one");
        return;
    }
    const base::Ref<engine::SceneObject> chest = engine::Instantiate(chestTemplate);
    // Keeping the world pose preserves the template's rotation and scale; zeroing the local
    // position then moves the copy onto the spawn point.
    chest->SetParent(spawnPoint, engine::Keep::WorldPose);
    chest->setLocalPosition(base::Vec3(0));

    // typeid on a reference to a polymorphic class yields the class of the actual object, so a
    // TapTreasureCollect passed as its base is looked up as TapTreasureCollect.
    const base::TypeInfo* collectClass = base::TypeRegistry::Find(typeid(collectType));
    if (!collectClass) throw base::Error("{} is not registered", base::SourceName(typeid(collectType)));
    lastSpawnedcollectType = chest->AddComponent(*collectClass).As<BaseTreasureCollect>();
    lastSpawnedbody = chest->GetComponent<engine::RigidBody>();

    const auto renderers = chest->GetComponentsInChildren<engine::Renderer>();
    base::LogInfo("got renderers: {}", renderers.size());
    if (renderers.empty()) return;

    // The collider takes the measure of the largest renderer.
    base::Vec3 size(0);
    base::Vec3 center(0);
    for (const auto& renderer : renderers) {
        const base::Bounds bounds = renderer->bounds();
        const float length = glm::length(bounds.size);
        base::LogInfo("min is: {} current is {}", length, glm::length(size));
        // Compares the diagonals of the bounds: (1, 2, 2) has length 3 and replaces (2, 2, 0) with
        // about 2.83. The strict comparison keeps the first of two equals.
        if (length > glm::length(size)) {
            size = bounds.size;
            center = renderer->object().InverseTransformPoint(bounds.center);
        }
    }
    lastSpawnedCollider = chest->GetComponent<engine::BoxCollider>();
    if (lastSpawnedCollider) {
        lastSpawnedCollider->setSize(size);
        lastSpawnedCollider->setCenter(center);
    } else {
        base::LogError("The treasure template '{}' has no box collider on its root", chest->name());
    }
    // Comes after the collider is sized because ColliderTreasureCollect multiplies the size it
    // finds; called earlier, its growth would be overwritten.
    lastSpawnedcollectType->OnSpawned();
}

void TreasureSpawnerStatic::OnSpawn(base::Ref<engine::SceneObject> chestTemplate,
                                    const BaseTreasureCollect& collectType) {
    BaseTreasureSpawner::OnSpawn(chestTemplate, collectType);
    // The body is null when the template has none on its root or when the base call returned
    // before placing a chest.
    if (lastSpawnedbody) lastSpawnedbody->setConstraints(engine::Constraints::FreezeAll());
}

}  // namespace TavraSDK
