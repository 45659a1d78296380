#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Keeps one camera's field of view that of another.
class CopyCameraFOV : public engine::Component {
public:
    static void Describe(base::TypeBuilder<CopyCameraFOV>& type);

    base::Ref<engine::Camera> camera;
    base::Ref<engine::Camera> cameraToCopy;

private:
    void Tick() override;
};
