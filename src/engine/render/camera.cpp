/*
 * Converts points between world, viewport and screen space and builds the view that a picture is
 * drawn from, all out of the owning object's position and rotation. Screen conversions pass
 * through viewport space, and both directions scale by the same half extent, which rests on the
 * size of the target texture or else of the screen. Activation puts the camera in the render
 * system's list, which the search for the main camera walks, and deactivation takes it out.
 */
#include "engine/render/camera.h"

#include "base/reflection/type_builder.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"

namespace engine {

using base::Vec2;
using base::Vec3;

void Camera::Describe(base::TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearsColor", &Camera::clearsColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture);
}

base::Ref<Camera> Camera::main() {
    Camera* firstOnScreen = nullptr;
    // The tag wins wherever it stands in the list, even on a camera that draws into a texture. The
    // result is null when no camera is tagged and each has a texture.
    for (Camera* camera : RenderSystem::current()._cameras) {
        if (camera->object().tag() == "MainCamera") return camera;
        if (!firstOnScreen && !camera->targetTexture) firstOnScreen = camera;
    }
    return firstOnScreen;
}

base::Vec2i Camera::pixelSize() const { return targetTexture ? targetTexture->size() : Screen::size(); }

float Camera::aspect() const {
    // Held as floats so that the division keeps its fraction: 1920 by 1080 gives 1.78, not 1.
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

CameraView Camera::View(base::Vec2i targetSize) const {
    // Takes its shape from the size passed in, not from aspect(), so a target of another size is
    // not stretched. The height must not be zero.
    const float shape = static_cast<float>(targetSize.x) / static_cast<float>(targetSize.y);
    const base::Mat4 projection = orthographic
                                      ? OrthographicProjection(orthographicSize, shape, nearClipPlane, farClipPlane)
                                      : PerspectiveProjection(fieldOfView, shape, nearClipPlane, farClipPlane);
    const Vec3 position = object().position();
    const base::Quat rotation = object().rotation();
    return {this, projection * ViewMatrix(position, rotation), position, rotation, targetSize, cullingMask};
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // At 60 degrees and distance 10 this is 10 * tan(30°), about 5.77. An orthographic camera sees
    // the same height at every distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * base::DEG_TO_RAD / 2);
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = object().InverseTransformDirection(point - object().position());
    const Vec2 halfExtent = HalfExtentAt(local.z);
    // A point beside the eye has no projection.
    if (halfExtent.y == 0) return {};
    // Dividing by the half extent puts the edges of the view at -1 and 1, which become 0 and 1. In
    // perspective a point behind the camera has a negative extent, so its x and y come out
    // mirrored: check z first.
    return {Vec2(local) / halfExtent * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(pixelSize(), 1); }

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Undoes WorldToViewportPoint: 0.5 becomes 0, the middle of the view, and 1 becomes the full
    // half extent.
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
    return object().position() + object().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(point), point.z});
}

Vec2 Camera::ScreenToViewportPoint(Vec2 point) const { return point / Vec2(pixelSize()); }

base::Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Taking the direction from two points on the ray serves both projections: rays fan out in
    // perspective and run parallel in orthographic. The clip planes must differ, or there is no
    // direction to normalize.
    const Vec3 origin = ScreenToWorldPoint({point, nearClipPlane});
    return {origin, base::Normalized(ScreenToWorldPoint({point, farClipPlane}) - origin)};
}

void Camera::Render() {
    if (!targetTexture) throw base::Error("{} has no target texture to draw into", DebugName());
    RenderSystem::current().DrawInto(*targetTexture, *this);
}

void Camera::OnActivate() { RenderSystem::current()._cameras.push_back(this); }

void Camera::OnDeactivate() {
    std::erase(RenderSystem::current()._cameras, this);
    if (targetTexture) targetTexture->Release();
}

}  // namespace engine
