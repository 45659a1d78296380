#pragma once

#include "engine/render/camera.h"

namespace QAL {

class CameraUtility {
public:
    /// The engine's main camera, looked up again only once it has been destroyed.
    static base::Ref<engine::Camera> mainCamera() {
        if (!_mainCamera) _mainCamera = engine::Camera::main();
        return _mainCamera;
    }

private:
    static inline base::Ref<engine::Camera> _mainCamera;
};

}  // namespace QAL
