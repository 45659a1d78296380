#pragma once

#include <optional>

#include "framework/core/singletons.h"

namespace engine {
class Camera;
}

/// The camera rig that follows the hole, on unscaled time, and backs off as the hole grows.
class SimpleCameraFollow : public QAL::SafeInstancedBehaviour<SimpleCameraFollow> {
public:
    static void Describe(base::TypeBuilder<SimpleCameraFollow>& type);

    enum class Space { Global, Local };
    enum class PresetShake { SMALL, MEDIUM, LARGE, NUKE };

    /// Along whose axes an offset counts: the world's or the target's.
    struct VectorSpace {
        static void Describe(base::TypeBuilder<VectorSpace>& type);

        /// The point of the world at `offset` from `target`.
        base::Vec3 GetOffset(const engine::SceneObject& target, base::Vec3 offset) const;

        Space xzAxis = Space::Global;
        Space yAxis = Space::Global;
    };

    /// A named set of the rig's settings.
    struct CameraSettings {
        static void Describe(base::TypeBuilder<CameraSettings>& type);

        std::string id;
        base::Vec3 offset;
        VectorSpace offsetSpace;
        base::Vec3 lookOffset;
        VectorSpace lookOffsetSpace;
        float fieldOfView = 60;
        float fieldOfViewChangeSpeed = 5;
        bool useFixedUpdate = false;
        float speed = 5;
        float lookSpeed = 5;
        bool freezePosition = false;
        bool freezeRotation = false;
    };

    base::Ref<engine::Camera> camera() const { return _camera; }
    const std::string& lastAppliedPreset() const { return _lastAppliedPreset; }

    /// One step of following.
    void Refresh(base::Ref<engine::SceneObject> followed);
    void RefreshInstant(base::Ref<engine::SceneObject> followed);
    /// Where the rig wants to be.
    base::Vec3 CalculateCameraPosition() const;
    /// Works the offset out anew from the target's scale.
    void OnHoleSizeUp();

    /// A level's growth curve, while it is in force, overrides `degrees`.
    void SetTargetFieldOfView(float degrees, std::optional<float> changeSpeed = std::nullopt);
    /// Ignored while a shake of a higher priority runs.
    void Shake(float time, float frequency, float amplitude, float priority);
    void Shake(PresetShake preset);

    /// Throws when there is no such preset. Its offset holds until the hole's size changes.
    void ApplyPreset(const std::string& id);
    /// For authoring: adds the present settings as "New Preset".
    void AddPreset();

    base::Ref<engine::SceneObject> target;
    base::Vec3 offset{2.461f, 2.661f, 0};
    VectorSpace offsetSpace;
    base::Vec3 lookOffset;
    VectorSpace lookOffsetSpace;
    float fieldOfView = 60;  ///< What a snap to the target sets.
    float fieldOfViewChangeSpeed = 5;
    bool useFixedUpdate = false;
    float speed = 5;  ///< The smoothing time of the position, in seconds.
    float lookSpeed = 5;
    bool freezePosition = false;
    bool freezeRotation = false;
    bool useRaycast = false;  ///< Keeps the camera above whatever is on `raycastLayer`.
    int raycastLayer = 0;
    float raycastRadius = 0;
    std::vector<CameraSettings> cameraPresets;
    float initialDistance = 2;  ///< A factor on the first frame's offset.
    float slowDown = 0.8f;      ///< A factor on the target's growth.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;
    void PhysicsTick() override;
    base::Quat LookRotationAt(const engine::SceneObject& followed) const;
    base::Vec3 AdvanceShake(float seconds);

    base::Vec3 position;  ///< Without the shake.
    base::Quat rotation;
    base::Vec3 velocity;
    base::Ref<engine::Camera> _camera;
    float targetFieldOfView = 60;
    base::Vec3 startingDist;
    float initMagnitude = 1;
    float shakeTime = 0;
    float shakeTimeRemaining = 0;
    float shakeAmplitude = 0;
    float shakeFrequency = 0;
    float shakePriority = 0;
    std::string _lastAppliedPreset;
};
