#pragma once

#include <optional>

#include "base/math/vector.h"

namespace engine {

class SceneObject;
struct CameraView;

/// How one tree of widgets gets from the world to a picture.
struct UiProjection {
    static UiProjection OfScreen(base::Vec2 screenSize, float scaleFactor);
    static UiProjection OfWorld(const CameraView& view, const SceneObject& root, bool faceCamera);
    /// The one that the player sees `object` through; nothing when there is no camera for it.
    static std::optional<UiProjection> Of(const SceneObject& object);

    bool isScreen() const { return restScale > 0; }
    /// Nothing for a point behind the camera.
    std::optional<base::Vec2> ToPixels(const base::Mat4& localToWorld, base::Vec2 local) const;
    /// Nothing when the object's plane is not seen at that pixel.
    std::optional<base::Vec2> ToLocal(const base::Mat4& localToWorld, base::Vec2 pixel) const;
    /// What `ToLocal` inverts, from normalised picture coordinates to the object's plane; nothing when the plane is
    /// seen edge on.
    std::optional<glm::mat3> PictureToPlane(const base::Mat4& localToWorld) const;
    /// `ToLocal`, with the result of `PictureToPlane`.
    std::optional<base::Vec2> ToLocal(const glm::mat3& pictureToPlane, base::Vec2 pixel) const;

    base::Mat4 worldToClip;
    base::Vec2 pictureSize;
    float restScale = 0;  ///< On a screen canvas, the pixels to one unit of an object that is not scaled.
};

}  // namespace engine
