/*
 * Prepares an object for being swallowed and works out what it pays. At creation it gets a body
 * that physics does not move yet, convex colliders and the collecting layer; `EnablePhysics` later
 * lets it fall, and the placement's data component supplies its worth.
 */
#include "holegame/levels/generic_object.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "engine/ui/sprite.h"
#include "framework/util/scene_object_extensions.h"
#include "holegame/flow/game_manager.h"

void GenericObject::Describe(base::TypeBuilder<GenericObject>& type) {
    type.Base<BaseBehaviourType>();
    type.Field("spawnPosition", &GenericObject::spawnPosition).Field("spawnRotation", &GenericObject::spawnRotation);
    type.Field("spawnScale", &GenericObject::spawnScale).Field("useSharedMaterial", &GenericObject::useSharedMaterial);
    type.Field("sprite", &GenericObject::sprite);
}

int GenericObject::Layer() { return engine::Layers::NameToLayer("Collect"); }

void GenericObject::OnCreate() {
    body = object().GetOrAddComponent<engine::RigidBody>();
    // Kinematic until `EnablePhysics(true)`, so a new object holds still while it is being placed.
    body->setKinematic(true);
    for (const auto& collider : GetComponentsInChildren<engine::MeshCollider>()) collider->setConvex(true);
    QAL::ISceneObjectExtensions::SetChildLayer(object(), Layer());
}

// The parent comes first because the pose that follows is set in its local space.
void GenericObject::Move(base::Ref<engine::SceneObject> parent) {
    object().SetParent(parent);
    object().setLocalScale(spawnScale);
    object().setLocalPosition(spawnPosition);
    object().setLocalEulerAngles(spawnRotation);
}

void GenericObject::EnablePhysics(bool on) {
    if (body) body->setKinematic(!on);
}

void GenericObjectData::Describe(base::TypeBuilder<GenericObjectData>& type) {
    type.Field("group", &GenericObjectData::group);
}

// Read at the moment of the call: group 3 pays 3, or 6 while the income boost is active.
double GenericObjectData::value() const { return GameManager::isIncomeBoostActive ? 2.0 * group : group; }
