#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace QAL {

/// Keeps its object facing the way that a camera looks.
class Billboard : public engine::Component {
public:
    static void Describe(base::TypeBuilder<Billboard>& type);

    void FindCam();

    bool specifyCamera = false;  ///< Uses `overrideCamera` in place of the main camera.
    base::Ref<engine::Camera> overrideCamera;

private:
    void OnCreate() override { FindCam(); }
    void LateTick() override;

    base::Ref<engine::SceneObject> cam;
};

}  // namespace QAL
