/*
 * Makes the render types known to reflection, in one call for assets such as meshes and textures,
 * one for cameras, lighting and renderers, and one for the video player.
 */
#include "engine/render/register_types.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model/model.h"
#include "engine/render/model/model_picture.h"
#include "engine/render/outline.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/video_player.h"

namespace engine {

void RegisterRenderTypes() {
    base::Register<Material, Mesh, Model, Texture, RenderTexture, ModelPicture>();
    base::Register<Camera, Lighting, MeshRenderer, RigRenderer, LineRenderer, Outline>();
    base::Register<VideoPlayer>();
}

}  // namespace engine
