#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Has the main camera stand where one of several named cameras does. Those do not draw themselves.
class CameraManager : public engine::Component {
public:
    static void Describe(base::TypeBuilder<CameraManager>& type);

    struct Config {
        static void Describe(base::TypeBuilder<Config>& type);

        std::string id;
        base::Ref<engine::Camera> camera;
    };

    // Both throw for an unknown id.
    void SetActiveCamera(const std::string& id, float transitionTime = 0, base::Action<> callback = nullptr);
    void UpdateCamera(const std::string& id, base::Ref<engine::Camera> camera) { cameras[IndexOf(id)].camera = camera; }
    void ForceCameraPositionUpdate();

    static inline base::Ref<CameraManager> instance;

    base::Ref<engine::Camera> mainCamera;
    std::vector<Config> cameras;  ///< The first is active at the start.

private:
    void OnCreate() override;
    void PhysicsTick() override;
    size_t IndexOf(const std::string& id) const;
    base::Ref<engine::SceneObject> activeView() const;

    size_t activeConfig = 0;
    bool transitioning = false;
};
