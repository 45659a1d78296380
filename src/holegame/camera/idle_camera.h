#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

/// An orthographic camera that is dragged over the ground, coasts, is pinched to zoom, and can travel by itself.
class IdleCamera : public engine::Component {
public:
    static void Describe(base::TypeBuilder<IdleCamera>& type);

    /// The nearest point within the limits. A locked axis keeps its value.
    base::Vec3 Limit(base::Vec3 point) const;
    /// Travels until `point` is in the middle of the view.
    void MoveTo(base::Vec3 point, bool allowOverride = false);
    void MoveToAndZoom(base::Vec3 point);
    void AutoZoomOut() { autoZooming = true; }
    void testmove() { MoveTo({5, 0, 12}, true); }

    static inline base::Ref<IdleCamera> instance;

    int layer = 0;  ///< Of the ground.
    base::Ref<engine::BoxCollider> limits;
    bool allowPanning = true;
    base::Vec3 movementMask{1, 0, 1};  ///< A factor on the drag; 0 locks the axis.
    float elasticity = 24;
    float brakingSpeed = 5;
    bool allowPinchZoom = false;
    float zoomSensitivity = 1;
    float zoomMin = 5;
    float zoomMax = 18;
    float zoomDefault = 15;

private:
    void OnCreate() override;
    void Tick() override;
    void Travel();
    void ZoomOut();
    void Pinch();
    void Pan();
    std::optional<base::Vec3> GroundAt(base::Vec2 screenPoint, int groundLayer) const;
    /// Takes hold of the ground under the pointer; false when there is none.
    bool Grab(int groundLayer);

    base::Ref<engine::Camera> _camera;
    base::Vec3 extraMotion;
    bool mouseDown = false;
    bool lastFrameMouseDown = false;
    bool autoMoving = false;
    bool autoMovingZoom = false;
    bool autoZooming = false;
    base::Vec3 moveTarget;
    base::Vec3 mouseDownPos;
    base::Vec3 capturePos;
    std::optional<float> _pinchDistance;  ///< In the last frame.
};
