#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {

class Camera;
class RenderTexture;

/// Keeps a camera drawing into a render texture of the screen's size, made anew whenever that size changes: a
/// picture of part of the scene, shown sharp by a raw image.
class ScreenRenderTexture final : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<ScreenRenderTexture>& type);

    /// Makes the texture at the screen's present size.
    void Refresh();

    /// The camera on the same object when none is given.
    base::Ref<Camera> camera;
    /// The one live texture; empty before the first frame.
    const base::Shared<RenderTexture>& texture() const { return _texture; }

    /// Raised with each new texture, while the one before it still exists.
    WiredEvent<base::Shared<RenderTexture>> onResolutionChanged;

private:
    void OnFirstFrame() override;
    void Tick() override;

    base::Shared<RenderTexture> _texture;
    base::Vec2i _size{0, 0};
};

}  // namespace engine
