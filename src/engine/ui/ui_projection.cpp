/*
 * Maps points on a widget's plane to pixels and back, for canvases on the screen and in the world.
 * `Of` picks the projection from the object's root canvas, `ToPixels` goes forward, and `ToLocal`
 * goes back through the inverse from `PictureToPlane`. That inverse can be kept and used for many
 * pixels while the object and the projection stay the same.
 */
#include "engine/ui/ui_projection.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"
#include "engine/window/screen.h"

namespace engine {

using base::Mat4;
using base::Vec2;
using base::Vec3;
using base::Vec4;

// Takes pixels to the clip range of -1 to 1: on a width of 1920, x = 960 lands on 0. A size of
// zero is raised to 1 for the division. A positive `scaleFactor` is what makes `isScreen` true.
UiProjection UiProjection::OfScreen(Vec2 screenSize, float scaleFactor) {
    // Depth plays no part on the screen.
    return {base::Trs({-1, -1, 0}, {}, {2.0f / glm::max(screenSize, Vec2(1)), 0}), screenSize, scaleFactor};
}

UiProjection UiProjection::OfWorld(const CameraView& view, const SceneObject& root, bool faceCamera) {
    if (!faceCamera) return {view.viewProjection, view.size};
    // Undoes the root's rotation and puts the camera's in its place. The translation below keeps
    // the root's position fixed, as turn * p + (p - turn * p) = p.
    const base::Quat turn = view.rotation * glm::conjugate(root.rotation());
    return {view.viewProjection * base::Trs(root.position() - turn * root.position(), turn, Vec3(1)), view.size};
}

std::optional<UiProjection> UiProjection::Of(const SceneObject& object) {
    const base::Ref<Canvas> canvas = Canvas::RootOf(object);
    // Decided before the camera is looked up, since a screen canvas needs none.
    if (canvas && canvas->space == Canvas::Space::Screen) return OfScreen(Screen::size(), canvas->scaleFactor());

    const base::Ref<Camera> camera = Camera::main();
    if (!camera || !canvas) return std::nullopt;
    return OfWorld(camera->View(Screen::size()), canvas->object(), canvas->faceCamera);
}

std::optional<Vec2> UiProjection::ToPixels(const Mat4& localToWorld, Vec2 local) const {
    const Vec4 clip = worldToClip * (localToWorld * Vec4(local, 0, 1));
    if (clip.w <= 0) return std::nullopt;
    // A clip point (1, 0) with w = 2 becomes (0.5, 0), then (0.75, 0.5), and on an 800 by 600
    // picture (600, 300).
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * pictureSize;
}

std::optional<Vec2> UiProjection::ToLocal(const Mat4& localToWorld, Vec2 pixel) const {
    const std::optional<glm::mat3> inverse = PictureToPlane(localToWorld);
    return inverse ? ToLocal(*inverse, pixel) : std::nullopt;
}

std::optional<glm::mat3> UiProjection::PictureToPlane(const Mat4& localToWorld) const {
    // Without the depths on either side, what is left maps one plane onto another and can be inverted.
    const auto column = [&](int index) {
        const Vec4 clip = worldToClip * localToWorld[index];
        return Vec3(clip.x, clip.y, clip.w);
    };
    // Column 2 is left out because local z is zero on the plane.
    const glm::mat3 planeToPicture(column(0), column(1), column(3));
    // Besides zero, this turns away infinite, NaN and subnormal determinants, whose inverse would
    // be useless.
    if (!std::isnormal(glm::determinant(planeToPicture))) return std::nullopt;
    return glm::inverse(planeToPicture);
}

std::optional<Vec2> UiProjection::ToLocal(const glm::mat3& pictureToPlane, Vec2 pixel) const {
    const Vec3 local = pictureToPlane * Vec3(pixel / pictureSize * 2.0f - 1.0f, 1);
    // The third component is 1 / w of the forward projection, so a positive value means that the
    // point lies in front of the camera.
    return local.z > 0 ? std::optional(Vec2(local) / local.z) : std::nullopt;
}

Vec2 PointerEvent::ToLocal(const SceneObject& object, Vec2 screenPoint) {
    const std::optional<UiProjection> projection = UiProjection::Of(object);
    // Falls back to the origin when there is no projection or the plane is not seen there; the
    // caller cannot tell this from a true hit on the origin.
    return projection ? projection->ToLocal(object.localToWorld(), screenPoint).value_or(Vec2()) : Vec2();
}

}  // namespace engine
