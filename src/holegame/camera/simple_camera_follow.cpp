/*
 * Eases a camera rig towards an offset from its target and turns it to look there. Refresh does
 * one step, from Tick or PhysicsTick depending on useFixedUpdate, and RefreshInstant skips the
 * easing. The unshaken pose is kept in `position` and `rotation`, and the shake is added just when
 * the object is placed, so it never feeds back into the smoothing. Growth of the hole rescales
 * `offset` from the value saved in the first frame, and presets overwrite the same field. The
 * target must be set by the first frame.
 */
#include "holegame/camera/simple_camera_follow.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "holegame/hole/player_character.h"
#include "holegame/hole/ui_hole_size_progress.h"

using base::Ref;
using base::Vec3;
using engine::SceneObject;
using engine::Time;

void SimpleCameraFollow::Describe(base::TypeBuilder<SimpleCameraFollow>& type) {
    using Self = SimpleCameraFollow;
    type.Field("target", &Self::target).Field("offset", &Self::offset).Field("offsetSpace", &Self::offsetSpace);
    type.Field("lookOffset", &Self::lookOffset).Field("lookOffsetSpace", &Self::lookOffsetSpace);
    type.Field("fieldOfView", &Self::fieldOfView).Field("fieldOfViewChangeSpeed", &Self::fieldOfViewChangeSpeed);
    type.Field("useFixedUpdate", &Self::useFixedUpdate).Field("speed", &Self::speed);
    type.Field("lookSpeed", &Self::lookSpeed).Field("freezePosition", &Self::freezePosition);
    type.Field("freezeRotation", &Self::freezeRotation).Field("useRaycast", &Self::useRaycast);
    type.Field("raycastLayer", &Self::raycastLayer).Field("raycastRadius", &Self::raycastRadius);
    type.Field("cameraPresets", &Self::cameraPresets).Field("initialDistance", &Self::initialDistance);
    type.Field("slowDown", &Self::slowDown);
    type.Method("ApplyPreset", &Self::ApplyPreset);
}

void SimpleCameraFollow::VectorSpace::Describe(base::TypeBuilder<VectorSpace>& type) {
    type.Field("xzAxis", &VectorSpace::xzAxis).Field("yAxis", &VectorSpace::yAxis);
}

void SimpleCameraFollow::CameraSettings::Describe(base::TypeBuilder<CameraSettings>& type) {
    using Self = CameraSettings;
    type.Field("id", &Self::id).Field("offset", &Self::offset).Field("offsetSpace", &Self::offsetSpace);
    type.Field("lookOffset", &Self::lookOffset).Field("lookOffsetSpace", &Self::lookOffsetSpace);
    type.Field("fieldOfView", &Self::fieldOfView).Field("fieldOfViewChangeSpeed", &Self::fieldOfViewChangeSpeed);
    type.Field("useFixedUpdate", &Self::useFixedUpdate).Field("speed", &Self::speed);
    type.Field("lookSpeed", &Self::lookSpeed).Field("freezePosition", &Self::freezePosition);
    type.Field("freezeRotation", &Self::freezeRotation);
}

Vec3 SimpleCameraFollow::VectorSpace::GetOffset(const SceneObject& target, Vec3 offset) const {
    // The horizontal and vertical parts choose their axes separately. With both global, a target
    // at (1, 0, 2) and an offset of (2, 3, 0) give (3, 3, 2) however the target is turned; a local
    // xzAxis swings the 2 round with it.
    const Vec3 sideways = xzAxis == Space::Local ? target.TransformDirection(base::Flat(offset)) : base::Flat(offset);
    return target.position() + sideways + (yAxis == Space::Local ? target.up() : base::UP) * offset.y;
}

void SimpleCameraFollow::OnCreate() {
    SafeInstancedBehaviour::OnCreate();
    _camera = GetComponentInChildren<engine::Camera>();
    targetFieldOfView = fieldOfView;
}

void SimpleCameraFollow::OnFirstFrame() {
    // The starting offset and scale are saved first, because OnHoleSizeUp divides by the one and
    // overwrites `offset` from the other. The snap comes after it, so the camera begins at the
    // scaled distance instead of gliding there.
    startingDist = offset;
    initMagnitude = glm::length(target->localScale());
    OnHoleSizeUp();
    RefreshInstant(target);
    PlayerCharacter::onHoleSizeUp.Add(this, &SimpleCameraFollow::OnHoleSizeUp);
}

void SimpleCameraFollow::Tick() {
    if (engine::Input::WasKeyPressed(engine::Key::T)) OnHoleSizeUp();
    if (!useFixedUpdate) Refresh(target);
}

void SimpleCameraFollow::PhysicsTick() {
    if (useFixedUpdate) Refresh(target);
}

void SimpleCameraFollow::Refresh(Ref<SceneObject> followed) {
    if (!followed) return;
    // The step has to match the caller: the fixed one for PhysicsTick, the unscaled one for Tick,
    // where the camera keeps following even if game time is slowed.
    const float seconds = useFixedUpdate ? Time::fixedDeltaTime() : Time::unscaledDeltaTime();
    // `speed` is a smoothing time, so a larger value makes the position lag more, whereas a larger
    // lookSpeed makes the rotation quicker.
    if (!freezePosition) position = base::SmoothDamp(position, CalculateCameraPosition(), velocity, speed, seconds);
    // Follows the position step, since LookRotationAt looks from the `position` just worked out.
    if (!freezeRotation) rotation = base::Slerp(rotation, LookRotationAt(*followed), seconds * lookSpeed);
    object().SetPositionAndRotation(position + AdvanceShake(seconds), rotation);
    if (_camera)
        _camera->fieldOfView = base::Lerp(_camera->fieldOfView, targetFieldOfView, seconds * fieldOfViewChangeSpeed);
}

void SimpleCameraFollow::RefreshInstant(Ref<SceneObject> followed) {
    // A NaN must not get into `position`, as each later step starts from the previous one and
    // would keep it.
    if (!followed || glm::any(glm::isnan(offset + lookOffset))) return;
    position = CalculateCameraPosition();
    rotation = LookRotationAt(*followed);
    // Otherwise the next Refresh would carry on with the speed from before the snap.
    velocity = {};
    object().SetPositionAndRotation(position, rotation);
    // Sets the base value, not the target one; Refresh then blends on to targetFieldOfView if the
    // two differ.
    if (_camera) _camera->fieldOfView = fieldOfView;
}

base::Quat SimpleCameraFollow::LookRotationAt(const SceneObject& followed) const {
    return base::LookRotation(lookOffsetSpace.GetOffset(followed, lookOffset) - position);
}

Vec3 SimpleCameraFollow::CalculateCameraPosition() const {
    const Vec3 wanted = offsetSpace.GetOffset(*target, offset);
    const auto layer = engine::LayerMask::Only(raycastLayer);
    // The wanted place stands unless a sphere around it touches something on the layer.
    if (!useRaycast || !engine::Physics::CheckSphere(wanted, raycastRadius, layer)) return wanted;

    // The sphere is dropped from two radii above the wanted place to two below, and the camera
    // goes one radius above the contact. With a radius of 0.5, flat ground at y = 1 and a wanted y
    // of 0.8, the cast starts at 1.8 and the result is 1.5. A cast that finds nothing leaves the
    // wanted place.
    const base::Ray fromAbove{wanted + base::UP * 2.0f * raycastRadius, -base::UP};
    const auto hit = engine::Physics::SphereCast(fromAbove, raycastRadius, 4 * raycastRadius, layer);
    return hit ? hit->point + base::UP * raycastRadius : wanted;
}

void SimpleCameraFollow::OnHoleSizeUp() {
    // The camera backs off only once the growth times slowDown exceeds 1. With the defaults a hole
    // up to 1.25 times its first size keeps twice the starting offset, and one of double size gets
    // 2 * 1.6 = 3.2 times it. The first scale must not be zero, as it is the divisor.
    const float growth = glm::length(target->localScale()) * slowDown / initMagnitude;
    offset = startingDist * initialDistance * std::max(growth, 1.0f);
    // Passing the present target picks up the curve's value for the new size, or changes nothing
    // when no curve is in force.
    SetTargetFieldOfView(targetFieldOfView);
}

void SimpleCameraFollow::SetTargetFieldOfView(float degrees, std::optional<float> changeSpeed) {
    const float fromCurve = UIHoleSizeProgress::scaledFOV();
    targetFieldOfView = fromCurve == UIHoleSizeProgress::NO_FIELD_OF_VIEW ? degrees : fromCurve;
    // A speed given here stays for later changes too; leaving it out keeps the last one.
    fieldOfViewChangeSpeed = changeSpeed.value_or(fieldOfViewChangeSpeed);
}

void SimpleCameraFollow::Shake(float time, float frequency, float amplitude, float priority) {
    // An equal priority replaces the running shake, and once the time has run out the old priority
    // no longer counts.
    if (shakeTimeRemaining > 0 && shakePriority > priority) return;
    shakeTime = shakeTimeRemaining = time;
    shakeFrequency = frequency;
    shakeAmplitude = amplitude;
    shakePriority = priority;
}

// Priorities rise with strength, so a LARGE shake cuts a SMALL one short, a MEDIUM one is dropped
// while LARGE runs, and a second LARGE starts it afresh.
void SimpleCameraFollow::Shake(PresetShake preset) {
    switch (preset) {
        case PresetShake::SMALL: return Shake(0.5f, 45, 0.03f, 1);
        case PresetShake::MEDIUM: return Shake(0.65f, 40, 0.1f, 2);
        case PresetShake::LARGE: return Shake(0.8f, 35, 0.3f, 3);
        case PresetShake::NUKE: return Shake(1, 35, 0.45f, 4);
    }
}

Vec3 SimpleCameraFollow::AdvanceShake(float seconds) {
    // Besides ending the shake, this keeps a shakeTime of 0 from reaching the division below.
    if (shakeTimeRemaining <= 0) return {};
    // Each call uses up time, so it belongs in a step just once.
    shakeTimeRemaining = base::Clamp01(shakeTimeRemaining - seconds);
    // The same value goes to all three axes, so the rig swings along one diagonal, and the swing
    // fades evenly with the time left. SMALL has 0.25 of its 0.5 seconds left at half time and
    // then reaches 0.015 instead of 0.03.
    return Vec3(std::sin(Time::time() * shakeFrequency) * shakeAmplitude * (shakeTimeRemaining / shakeTime));
}

void SimpleCameraFollow::ApplyPreset(const std::string& id) {
    const auto preset = std::ranges::find(cameraPresets, id, &CameraSettings::id);
    // Thrown before anything is changed, so a wrong id leaves the rig and lastAppliedPreset as
    // they were. Of several presets with the same id, the first is used.
    if (preset == cameraPresets.end()) throw base::Error("The camera has no preset '{}'", id);
    _lastAppliedPreset = id;
    // startingDist is left alone, which is why the next OnHoleSizeUp replaces this offset. The rig
    // does not jump: the following Refresh calls ease it to the new place.
    offset = preset->offset;
    offsetSpace = preset->offsetSpace;
    lookOffset = preset->lookOffset;
    lookOffsetSpace = preset->lookOffsetSpace;
    // Goes through the setter so that a growth curve in force still wins over the preset's angle.
    SetTargetFieldOfView(preset->fieldOfView, preset->fieldOfViewChangeSpeed);
    speed = preset->speed;
    lookSpeed = preset->lookSpeed;
    freezePosition = preset->freezePosition;
    freezeRotation = preset->freezeRotation;
}

void SimpleCameraFollow::AddPreset() {
    // The initializers have to keep the order in which CameraSettings declares its fields. The
    // offset saved is the present one, with growth already in it, and ApplyPreset puts it back
    // unscaled. Give the entry an id of its own before adding another, since a lookup stops at the
    // first match.
    cameraPresets.push_back({.id = "New Preset",
                             .offset = offset,
                             .offsetSpace = offsetSpace,
                             .lookOffset = lookOffset,
                             .lookOffsetSpace = lookOffsetSpace,
                             .useFixedUpdate = useFixedUpdate,
                             .speed = speed,
                             .lookSpeed = lookSpeed,
                             .freezePosition = freezePosition,
                             .freezeRotation = freezeRotation});
}
