/*
 * Renders a mesh once, off screen, into the pixels of a texture. `OnLoaded` rejects a model
 * without triangles and limits the outline before anything relies on them. `PreparePixels` then
 * has `Frame` fit an orthographic camera around the turned model, fills a draw list and stores the
 * captured image. A field changed after that no longer alters the picture.
 */
#include "engine/render/model/model_picture.h"

#include "base/reflection/type_builder.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

using base::Vec3;

/// Keeps filtering from smearing the model into the picture's edge.
constexpr float MARGIN = 0.02f;
// Leaves the model 1 - 2 * (0.02 + 0.25) = 0.46 of the picture. At a width of 0.48 `Frame` would
// divide by zero.
constexpr float MAX_OUTLINE_WIDTH = 0.25f;
/// Seen from the camera: from above, left and behind it.
const Vec3 LIGHT_DIRECTION{0.45f, -0.65f, 0.65f};

CameraView Frame(const Mesh& model, base::Quat rotation, int resolution, float margin) {
    const base::Quat toCamera = glm::conjugate(rotation);
    // Starts at a vertex, as bounds started at the origin would take that in too.
    base::Bounds seen{toCamera * model.vertices().front(), {}};
    for (const Vec3& vertex : model.vertices()) seen.Encapsulate(toCamera * vertex);

    const float halfHeight = std::max(seen.extents().x, seen.extents().y) / (1 - 2 * margin);
    const float distance = 2 * glm::length(seen.size);
    const Vec3 position = rotation * (seen.center - base::FORWARD * distance);
    const base::Mat4 projection = OrthographicProjection(halfHeight, 1, 0, 2 * distance);
    return {nullptr, projection * ViewMatrix(position, rotation), position, rotation, base::Vec2i(resolution)};
}

}  // namespace

void ModelPicture::Describe(base::TypeBuilder<ModelPicture>& type) {
    type.Base<Texture>()
        .Field("model", &ModelPicture::model)
        .Field("resolution", &ModelPicture::resolution)
        .Field("view", &ModelPicture::view)
        .Field("outlineColor", &ModelPicture::outlineColor)
        .Field("outlineWidth", &ModelPicture::outlineWidth);
}

void ModelPicture::OnLoaded() {
    if (!model || model->triangleCount() == 0) throw base::Error("expected a model with something to show");
    if (resolution < 1 || resolution > Image::MAX_SIZE) throw base::Error("{} is no usable resolution", resolution);
    outlineWidth = base::Clamp(outlineWidth, 0, MAX_OUTLINE_WIDTH);
    filter = TextureFilter::Trilinear;
}

void ModelPicture::PreparePixels() {
    if (_isDrawn) return;
    DrawList list;
    // The light turns with the view, so the shading keeps its side of the picture.
    list.Begin(Frame(*model, view, resolution, MARGIN + outlineWidth), {.direction = view * LIGHT_DIRECTION});
    list.AddSurface(*model, 0, *Material::Default(), {}, base::WHITE, {}, /*isOutlined=*/true);
    list.AddOutline(*model, {}, outlineColor, outlineWidth, Material::OPAQUE_QUEUE);
    setImage(RenderSystem::current().CaptureList(list, base::CLEAR));
    _isDrawn = true;
}

}  // namespace engine
