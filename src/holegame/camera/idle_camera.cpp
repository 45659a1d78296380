/*
 * Moves an orthographic camera by drag, pinch or automatic travel. Each tick either travels or
 * handles input, then adds the coasting motion and applies the limits. A drag does not move the
 * camera directly: it shifts capturePos, which the camera chases, and the gap left at release
 * becomes extraMotion. Raycasts onto a ground layer turn pointer positions into world points, so
 * dragging and centring both depend on colliders there.
 */
#include "holegame/camera/idle_camera.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/window/screen.h"
#include "framework/input/pointer_press.h"

using base::Vec2;
using base::Vec3;
using engine::Input;
using engine::Time;

void IdleCamera::Describe(base::TypeBuilder<IdleCamera>& type) {
    type.Field("layer", &IdleCamera::layer).Field("limits", &IdleCamera::limits);
    type.Field("allowPanning", &IdleCamera::allowPanning).Field("movementMask", &IdleCamera::movementMask);
    type.Field("elasticity", &IdleCamera::elasticity).Field("brakingSpeed", &IdleCamera::brakingSpeed);
    type.Field("allowPinchZoom", &IdleCamera::allowPinchZoom).Field("zoomSensitivity", &IdleCamera::zoomSensitivity);
    type.Field("zoomMin", &IdleCamera::zoomMin).Field("zoomMax", &IdleCamera::zoomMax);
    type.Field("zoomDefault", &IdleCamera::zoomDefault);
    type.Method("MoveToAndZoom", &IdleCamera::MoveToAndZoom).Method("AutoZoomOut", &IdleCamera::AutoZoomOut);
    type.Method("testmove", &IdleCamera::testmove);
}

void IdleCamera::OnCreate() {
    instance = this;
    _camera = GetComponent<engine::Camera>();
}

Vec3 IdleCamera::Limit(Vec3 point) const {
    // mix takes the point's own value on axes where the mask is 0 and the limited one elsewhere.
    // With the default mask and an upright box reaching to x = 10, (12, 30, 4) becomes (10, 30, 4)
    // if z is inside, even if 30 is above the box.
    return glm::mix(limits->ClosestPoint(point), point, glm::equal(movementMask, Vec3(0)));
}

void IdleCamera::MoveTo(Vec3 point, bool allowOverride) {
    if (autoMoving && !allowOverride) return;
    const Vec3 here = object().position();
    // The camera moves by as much as the ground in the middle of the view is off the point.
    // Standing at (0, 20, -15) and seeing (0, 0, 5), it goes to (5, 20, -8) for the point (5, 0,
    // 12). With no ground in view it goes straight above the point.
    const Vec3 inView = GroundAt(Vec2(_camera->pixelSize()) * 0.5f, layer).value_or(here);
    moveTarget = here + base::Flat(point - inView);
    autoMoving = true;
    autoMovingZoom = autoZooming = false;
}

void IdleCamera::MoveToAndZoom(Vec3 point) {
    // Without this check a refused MoveTo would still turn the running travel into a zooming one.
    if (autoMoving) return;
    MoveTo(point);
    // Set after MoveTo, which clears it.
    autoMovingZoom = true;
}

void IdleCamera::Tick() {
    if (autoMoving) return Travel();
    if (autoZooming) ZoomOut();
    if (allowPinchZoom && Input::touchCount() > 1) {
        Pinch();
    } else {
        // Forgotten between pinches, so that the next one does not start with a jump from the old
        // distance.
        _pinchDistance.reset();
        Pan();
    }
    object().setPosition(Limit(object().position() + extraMotion * Time::deltaTime() * elasticity));
    // The clamp makes a very long frame stop the motion rather than reverse it. With the defaults
    // and even frames, a gap of 1 at release coasts 24 / 5 = 4.8 units in all, unless the limits
    // stop it.
    extraMotion *= 1 - base::Clamp01(Time::deltaTime() * brakingSpeed);
}

void IdleCamera::Travel() {
    constexpr float RATE = 3.5f;
    constexpr float LONGEST_STRIDE = 0.1f;
    constexpr float CLOSE_UP_SIZE = 6;
    constexpr int ARRIVAL_GROUND_LAYER = 13;
    object().setPosition(
        base::Lerp(object().position(), moveTarget, std::min(Time::deltaTime() * RATE, LONGEST_STRIDE)));
    if (autoMovingZoom)
        _camera->orthographicSize = base::Lerp(_camera->orthographicSize, CLOSE_UP_SIZE, Time::deltaTime());
    // Each step covers a fraction of what is left, so the target is never quite reached and being
    // within 1 unit counts as arrival.
    if (glm::distance(object().position(), moveTarget) >= 1) return;
    autoMoving = false;
    // Takes a fresh hold, since a drag that is still on would otherwise pull the camera back to
    // the capturePos from before the travel.
    Grab(ARRIVAL_GROUND_LAYER);
}

void IdleCamera::ZoomOut() {
    // It aims beyond the mark, so that it gets there.
    float& size = _camera->orthographicSize;
    size = std::min(base::Lerp(size, zoomDefault + 0.5f, Time::deltaTime()), zoomDefault);
    autoZooming = size < zoomDefault;
}

void IdleCamera::Pinch() {
    const auto touches = Input::touches();
    const float distance = glm::length((touches[0].position - touches[1].position) / Vec2(engine::Screen::size()));
    // The first frame of a pinch has no earlier distance and yields a spread of 0.
    const float spread = distance - std::exchange(_pinchDistance, distance).value_or(distance);
    _camera->orthographicSize = base::Clamp(_camera->orthographicSize + spread * zoomSensitivity, zoomMin, zoomMax);
}

void IdleCamera::Pan() {
    if (QAL::WasWorldPressed() && Grab(layer)) mouseDown = true;
    if (!Input::isPointerHeld() || !allowPanning) mouseDown = false;
    if (!mouseDown) {
        // The exchange lets the release count for one frame; after that extraMotion just decays.
        if (std::exchange(lastFrameMouseDown, false)) extraMotion = capturePos - object().position();
        return;
    }

    lastFrameMouseDown = true;
    extraMotion = {};
    const std::optional<Vec3> ground = GroundAt(Input::pointerPosition(), layer);
    if (!ground) return;
    // The camera goes against the pointer, so the ground seems to stick to it: a pointer that
    // moves from x = 2 to x = 3 on the ground takes 1 off capturePos.x.
    capturePos = Limit(capturePos - (*ground - mouseDownPos) * movementMask);
    object().setPosition(base::Lerp(object().position(), capturePos, Time::deltaTime() * elasticity));
    // Sampled again after the move, because the ground under a resting pointer has shifted with
    // the camera and would count as a drag in the next frame.
    mouseDownPos = GroundAt(Input::pointerPosition(), layer).value_or(mouseDownPos);
}

std::optional<Vec3> IdleCamera::GroundAt(Vec2 screenPoint, int groundLayer) const {
    constexpr float REACH = 100;
    const auto hit =
        engine::Physics::Raycast(_camera->ScreenPointToRay(screenPoint), REACH, engine::LayerMask::Only(groundLayer));
    return hit ? std::optional(hit->point) : std::nullopt;
}

bool IdleCamera::Grab(int groundLayer) {
    const std::optional<Vec3> ground = GroundAt(Input::pointerPosition(), groundLayer);
    if (!ground) return false;
    mouseDownPos = *ground;
    capturePos = object().position();
    return true;
}
