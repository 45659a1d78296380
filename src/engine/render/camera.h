#pragma once

#include "base/math/color.h"
#include "base/math/geometry.h"
#include "engine/render/camera_view.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

/// Shows the scene from its object, looking along z. Screen points are pixels and viewport points run from 0 to 1, both
/// from the bottom left; their z is the distance in front of the camera.
class Camera : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<Camera>& type);

    /// The enabled camera tagged "MainCamera"; without one, the first that draws to the screen.
    static base::Ref<Camera> main();

    base::Vec2i pixelSize() const;
    /// Width over height.
    float aspect() const;
    CameraView View(base::Vec2i targetSize) const;

    base::Vec3 WorldToViewportPoint(base::Vec3 point) const;
    base::Vec3 WorldToScreenPoint(base::Vec3 point) const;
    base::Vec3 ViewportToWorldPoint(base::Vec3 point) const;
    base::Vec3 ScreenToWorldPoint(base::Vec3 point) const;
    base::Vec2 ScreenToViewportPoint(base::Vec2 point) const;
    /// Starts on the near plane.
    base::Ray ScreenPointToRay(base::Vec2 point) const;

    /// Draws into `targetTexture` now, enabled or not.
    void Render();

    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half of the height that is seen.
    float nearClipPlane = 0.3f;
    float farClipPlane = 500;
    base::Color backgroundColor{0.55f, 0.8f, 0.95f, 1};
    /// When false, the camera draws over what those before it drew.
    bool clearsColor = true;
    /// Cameras draw in rising order of this.
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    /// Empty for the screen.
    base::Shared<RenderTexture> targetTexture;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Half of the width and height that are seen at a distance.
    base::Vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
