/*
 * Declares a component whose settings and one action are published through Describe; the camera is
 * held by Ref, so a forward declaration is enough here.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Bakes an imposter of its target when asked.
class ImposterTemplateBaker : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ImposterTemplateBaker>& type);

    void Create();

    base::Ref<engine::SceneObject> targetObject;
    base::Ref<engine::Camera> targetCamera;
    std::string assetsPath = "Assets/Game/Imposters";
    int textureResolution = 512;
};
