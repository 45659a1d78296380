#pragma once

#include "engine/scene/component.h"

/// Swings its object between 0 and `len` degrees about its vertical axis.
class PingPongRotation : public engine::Component {
public:
    static void Describe(base::TypeBuilder<PingPongRotation>& type);

    float len = 0;
    float speed = 50;  ///< Degrees a second.

private:
    void Tick() override;
};

/// Grows its object from `minScale` to `maxScale` in `duration` seconds, and back.
class PingPongScale : public engine::Component {
public:
    static void Describe(base::TypeBuilder<PingPongScale>& type);

    float duration = 2;
    float minScale = 1;
    float maxScale = 10;

private:
    void Tick() override;

    float timer = 0;
};

/// Leaves its parent, and then follows that parent's position without taking its rotation or scale.
class UIWorldElementFollow : public engine::Component {
private:
    void OnCreate() override;
    void LateTick() override;

    base::Ref<engine::SceneObject> originalParent;
    base::Vec3 originalOffset;
};
