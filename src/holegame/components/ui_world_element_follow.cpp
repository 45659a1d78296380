/*
 * Detaches the object once, then sets its position on each late tick.
 */
#include "holegame/components/ui_world_element_follow.h"

void UIWorldElementFollow::OnCreate() {
    originalParent = object().parent();
    originalOffset = object().localPosition();
    object().SetParent(nullptr);
}

void UIWorldElementFollow::LateTick() {
    // The offset is added along the world's axes: a parent at (5, 0, 0) and an offset of (0, 2, 0)
    // give (5, 2, 0).
    if (originalParent) object().setPosition(originalParent->position() + originalOffset);
}
