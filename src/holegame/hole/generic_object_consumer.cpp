#include "holegame/hole/generic_object_consumer.h"

#include "engine/physics/collider.h"
#include "holegame/flow/game_events.h"
#include "holegame/levels/generic_object.h"

void GenericObjectConsumer::OnZoneEnter(base::Ref<engine::Collider> other) {
    if (other->object().layer() != GenericObject::Layer()) return;
    // Only an active one is found, so an object with several colliders counts once.
    const auto piece = other->GetComponentInParent<GenericObject>();
    if (!piece) return;
    // Switched off first: a win turns the swallowed objects into the visible ones.
    piece->object().SetActive(false);
    GameEvents::EnterConsumeBlock(&piece->object());
}
