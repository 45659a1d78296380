/*
 * Enters the component as the physics world's one opening while it is active; a second activation
 * throws and leaves the first in place.
 */
#include "engine/physics/floor_opening.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/internal/physics_world.h"

namespace engine {

void FloorOpening::Describe(base::TypeBuilder<FloorOpening>& type) {
    type.Field("floor", &FloorOpening::floor)
        .Field("radius", &FloorOpening::radius)
        .Field("depth", &FloorOpening::depth)
        .Field("pull", &FloorOpening::pull);
}

void FloorOpening::OnActivate() {
    base::Ref<FloorOpening>& active = PhysicsWorld::current().opening;
    if (active) throw base::Error("The floor is open at {} already", active->object().path());
    active = this;
}

void FloorOpening::OnDeactivate() {
    base::Ref<FloorOpening>& active = PhysicsWorld::current().opening;
    // Only the registered opening clears the entry, so deactivating another one does not close it.
    if (active == this) active = nullptr;
}

}  // namespace engine
