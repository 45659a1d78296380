#pragma once

#include <vector>

#include "base/reflection/type_builder.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

/// Marks a place in the host's scene where a treasure chest may appear. It takes part while its object is active.
class TreasureSpawnerLocation : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TreasureSpawnerLocation>& type);

    /// The active spawn points, in the order in which they became active.
    static inline std::vector<base::Ref<TreasureSpawnerLocation>> spawnerLocations;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDispose() override;
    void Leave();
};

namespace TavraSDK {

class BaseTreasureCollect;

/// Places a chest at the first active spawn point. A new instance places each chest and keeps what it placed.
class BaseTreasureSpawner : public base::Object {
public:
    static void Describe(base::TypeBuilder<BaseTreasureSpawner>& type);

    /// Places a copy of `chestTemplate` with a collect behaviour of the class of `collectType` added to it.
    virtual void OnSpawn(base::Ref<engine::SceneObject> chestTemplate, const BaseTreasureCollect& collectType);

    base::Ref<engine::RigidBody> lastSpawnedbody;
    base::Ref<engine::BoxCollider> lastSpawnedCollider;
    base::Ref<BaseTreasureCollect> lastSpawnedcollectType;
};

/// The base placement; the chest's body goes on simulating.
class TreasureSpawnerPhysics : public BaseTreasureSpawner {
public:
    static void Describe(base::TypeBuilder<TreasureSpawnerPhysics>& type);
};

/// The base placement, with the chest's body then frozen on every axis.
class TreasureSpawnerStatic : public BaseTreasureSpawner {
public:
    static void Describe(base::TypeBuilder<TreasureSpawnerStatic>& type);

    void OnSpawn(base::Ref<engine::SceneObject> chestTemplate, const BaseTreasureCollect& collectType) override;
};

}  // namespace TavraSDK
