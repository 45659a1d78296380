#pragma once

#include "base/math/vector.h"
#include "engine/scene/layers.h"

namespace engine {

class Camera;

/// What one picture is seen from.
struct CameraView {
    const Camera* camera = nullptr;  ///< Null for a picture of something outside the scene.
    base::Mat4 viewProjection;       ///< From the world to GL's clip space.
    base::Vec3 position;
    base::Quat rotation;
    base::Vec2i size;  ///< Of the target, in pixels.
    LayerMask cullingMask = LayerMask::All();
    /// Into a target whose top row comes first, as a texture's: clip space is turned over in y, and with it the
    /// winding of every face.
    bool upsideDown = false;
};

/// `fieldOfView` is vertical, in degrees.
base::Mat4 PerspectiveProjection(float fieldOfView, float aspect, float nearPlane, float farPlane);
base::Mat4 OrthographicProjection(float halfHeight, float aspect, float nearPlane, float farPlane);
base::Mat4 ViewMatrix(base::Vec3 position, base::Quat rotation);

}  // namespace engine
