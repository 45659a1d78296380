/*
 * Copies the pose of the active named camera onto the main camera at each physics tick, so the
 * named ones act as markers that may move. SetActiveCamera switches at once or blends over a time,
 * and during a blend `transitioning` holds the tick's copy back, which would otherwise jump
 * straight to the end pose. Both take the pose from activeView.
 */
#include "holegame/camera/camera_manager.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"
#include "framework/tween/simple_animation.h"

void CameraManager::Describe(base::TypeBuilder<CameraManager>& type) {
    type.Field("mainCamera", &CameraManager::mainCamera).Field("cameras", &CameraManager::cameras);
    type.Method("SetActiveCamera", [](CameraManager& manager, const std::string& id) { manager.SetActiveCamera(id); });
    type.Method("ForceCameraPositionUpdate", &CameraManager::ForceCameraPositionUpdate);
}

void CameraManager::Config::Describe(base::TypeBuilder<Config>& type) {
    type.Field("id", &Config::id).Field("camera", &Config::camera);
}

void CameraManager::OnCreate() {
    instance = this;
    for (const Config& config : cameras) {
        if (config.camera) config.camera->setEnabled(false);
    }
}

void CameraManager::PhysicsTick() {
    if (!transitioning) ForceCameraPositionUpdate();
}

void CameraManager::SetActiveCamera(const std::string& id, float transitionTime, base::Action<> callback) {
    // An unknown id throws before the assignment, so the former camera stays active.
    activeConfig = IndexOf(id);
    if (transitionTime == 0) {
        ForceCameraPositionUpdate();
        return base::RunOnce(callback);
    }

    transitioning = true;
    const engine::SceneObject& start = mainCamera->object();
    // The start pose is captured once, while the end pose is read anew at each step, so the blend
    // also follows a view that moves meanwhile.
    const auto blend =
        base::WhileAlive(this, [this, position = start.position(), rotation = start.rotation()](float t) {
            if (!activeView()) return;
            mainCamera->object().SetPositionAndRotation(base::Lerp(position, activeView()->position(), t),
                                                        base::Slerp(rotation, activeView()->rotation(), t));
        });
    const auto finish = base::WhileAlive(this, [this, callback = std::move(callback)] {
        // Cleared before the callback runs, because that may start another blend and set the flag
        // again.
        transitioning = false;
        if (callback) callback();
    });
    QAL::SimpleAnimation::Animate(transitionTime, 0, QAL::TimeStep::SMOOTH, blend, finish);
}

void CameraManager::ForceCameraPositionUpdate() {
    if (const auto view = activeView()) mainCamera->object().SetPositionAndRotation(view->position(), view->rotation());
}

size_t CameraManager::IndexOf(const std::string& id) const {
    const auto found = std::ranges::find(cameras, id, &Config::id);
    if (found == cameras.end()) throw base::Error("There is no camera '{}'", id);
    return found - cameras.begin();
}

base::Ref<engine::SceneObject> CameraManager::activeView() const {
    // Null when the list is empty or the entry has no camera; the callers then leave the main
    // camera where it is.
    return activeConfig < cameras.size() && cameras[activeConfig].camera ? &cameras[activeConfig].camera->object()
                                                                         : nullptr;
}
