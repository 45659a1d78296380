/*
 * On each tick, clears away every child but the current copy, then makes a new copy if the wanted
 * type has changed.
 */
#include "holegame/components/object_mount_spawner.h"

#include "framework/util/scene_object_extensions.h"

void ObjectMountSpawner::Describe(base::TypeBuilder<ObjectMountSpawner>& type) {
    type.Field("mountedObject", &ObjectMountSpawner::mountedObject);
}

void ObjectMountSpawner::Tick() {
    ManageChildren();
    SpawnObject();
}

void ObjectMountSpawner::ManageChildren() {
    QAL::ISceneObjectExtensions::DestroyAllChildren(object(), {spawnedObject ? &spawnedObject->object() : nullptr});
}

void ObjectMountSpawner::SpawnObject() {
    const base::Ref<GenericObject> original = mountedObject.data();
    // With no original to copy, the copy already made stays.
    if (!original || (spawnedObject && spawnedObject->type == original->type)) return;
    // The old copy is only let go here; ManageChildren no longer spares it on the next tick.
    spawnedObject = engine::Instantiate(original);
    spawnedObject->Move(&object());
}
