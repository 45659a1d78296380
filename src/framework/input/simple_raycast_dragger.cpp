/*
 * Runs a drag as a small state machine: a press in the world starts it, a release ends it, and the
 * frames between cast a ray from the pointer and report the hit.
 */
#include "framework/input/simple_raycast_dragger.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/physics.h"
#include "framework/input/pointer_press.h"
#include "framework/util/camera_utility.h"

namespace QAL {

void SimpleRaycastDragger::Describe(base::TypeBuilder<SimpleRaycastDragger>& type) {
    type.Field("raycastMask", &SimpleRaycastDragger::raycastMask);
    type.Field("moveThisTransform", &SimpleRaycastDragger::moveThisTransform);
    type.Field("positionOffset", &SimpleRaycastDragger::positionOffset);
}

void SimpleRaycastDragger::Tick() {
    constexpr float REACH = 100;
    if (!mouseDown && WasWorldPressed()) {
        mouseDown = true;
        onDragBegin.Raise();
    }
    if (!mouseDown) return;
    // Tested before the ray is cast, so no `onDrag` follows `onDragFinish`.
    if (engine::Input::wasPointerReleased()) {
        mouseDown = false;
        return onDragFinish.Raise();
    }

    const base::Ray ray = CameraUtility::mainCamera()->ScreenPointToRay(engine::Input::pointerPosition());
    const auto hit = engine::Physics::Raycast(ray, REACH, raycastMask);
    // A miss keeps the drag going, with the object at its last hit.
    if (!hit) return;
    // Listeners get the bare hit point, without `positionOffset`.
    onDrag.Raise(hit->point);
    if (moveThisTransform) object().setPosition(hit->point + positionOffset);
}

}  // namespace QAL
