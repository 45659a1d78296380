#pragma once

#include <filesystem>

#include "framework/core/singletons.h"

namespace engine {
class Camera;
class RigRenderer;
class Sprite;
class Texture;
}  // namespace engine

namespace QAL {

/// Takes pictures of templates with a camera of its own.
class IconRenderer : public SafeInstancedBehaviour<IconRenderer> {
public:
    static void Describe(base::TypeBuilder<IconRenderer>& type);

    static constexpr int DEFAULT_RESOLUTION = 256;

    /// Gets the copy of the template once it has been placed and sized.
    using Prepare = base::Action<engine::SceneObject&>;

    /// Without a template, the camera shows whatever is in front of it.
    base::Shared<engine::Texture> RenderIconTexture(base::Ref<engine::SceneObject> templateObject,
                                                    const Prepare& op = nullptr, int resolution = DEFAULT_RESOLUTION);
    base::Shared<engine::Sprite> RenderIconSprite(base::Ref<engine::SceneObject> templateObject,
                                                  const Prepare& op = nullptr, int resolution = DEFAULT_RESOLUTION);
    base::Shared<engine::Texture> RenderIconPNG(const std::filesystem::path& path,
                                                base::Ref<engine::SceneObject> templateObject,
                                                const Prepare& op = nullptr, int resolution = DEFAULT_RESOLUTION);

    /// A new object at the top of the scene that shows the figure as it is posed now.
    static base::Ref<engine::SceneObject> MakeStaticMeshCopyOfSkinnedMesh(const engine::RigRenderer& skinned);

    base::Ref<engine::Camera> camera;
    base::Ref<engine::SceneObject> mount;  ///< Where the copy stands.
    base::Vec3 cameraOffset;               ///< From the middle of the copy.

private:
    void Frame(engine::SceneObject& subject, const Prepare& op);
};

}  // namespace QAL
