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

/// Keeps its object at the offset from another that it had in its first frame.
class HoverAbove : public engine::Component {
public:
    static void Describe(base::TypeBuilder<HoverAbove>& type);

    base::Ref<engine::SceneObject> hoverTransform;
    bool keepOrientation = true;

private:
    void OnFirstFrame() override;
    void LateTick() override;

    base::Vec3 positionOffset;
    base::Quat orientation;
};

}  // namespace QAL
