#pragma once

#include "engine/scene/component.h"

/// Leaves its parent, and then follows that parent's position without taking its rotation or scale.
class UIWorldElementFollow : public engine::Component {
private:
    void OnCreate() override;
    void LateTick() override;

    base::Ref<engine::SceneObject> originalParent;
    base::Vec3 originalOffset;
};
