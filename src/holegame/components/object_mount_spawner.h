#pragma once

#include "holegame/levels/generic_object.h"

/// Keeps one copy of a catalogue's object, and nothing else, below itself.
class ObjectMountSpawner : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ObjectMountSpawner>& type);

    void ManageChildren();
    void SpawnObject();

    GenericObjectReference mountedObject;
    base::Ref<GenericObject> spawnedObject;

private:
    void Tick() override;
};
