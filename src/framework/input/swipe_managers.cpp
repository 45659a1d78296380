/*
 * Turns a pointer drag into swipe events. The shared `Tick` measures the drag along one axis and
 * passes it to `OnDrag`, where a subclass decides what to raise.
 */
#include "framework/input/swipe_managers.h"

#include "base/reflection/type_builder.h"
#include "engine/window/screen.h"
#include "framework/input/pointer_press.h"

namespace QAL {

using engine::Input;

void BaseSwipeManager::Describe(base::TypeBuilder<BaseSwipeManager>& type) {
    type.Field("swipeType", &BaseSwipeManager::swipeType).Field("swipeThreshhold", &BaseSwipeManager::swipeThreshhold);
}

void BaseSwipeManager::Tick() {
    if (WasWorldPressed()) {
        mouseDown = true;
        mouseDownPos = Input::pointerPosition();
    }
    // Testing the release after the press means that a tap within one frame raises nothing.
    if (Input::wasPointerReleased()) mouseDown = false;
    if (!mouseDown) return;

    const base::Vec2 drag = (Input::pointerPosition() - mouseDownPos) / base::Vec2(engine::Screen::size());
    const float distance = swipeType == Swipe::HORIZONTAL ? drag.x : drag.y;
    const bool isPastThreshold = std::abs(distance) > swipeThreshhold;
    OnDrag(distance, isPastThreshold);
    // A new press is needed before another drag is measured.
    if (isPastThreshold) mouseDown = false;
}

void DeltaSwipeManager::OnDrag(float distance, bool /*isPastThreshold*/) {
    // The test for zero avoids 0/0 when the threshold is 0.
    onSwipe.Raise(distance == 0 ? 0 : base::Clamp(distance / swipeThreshhold, -1, 1));
}

void SimpleSwipeManager::OnDrag(float distance, bool isPastThreshold) {
    if (isPastThreshold) onSwipe.Raise(distance);
}

}  // namespace QAL
