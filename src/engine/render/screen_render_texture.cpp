/*
 * Gives a camera a new render texture on the first frame, and again on any tick that finds the
 * screen's size changed.
 */
#include "engine/render/screen_render_texture.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"

namespace engine {

void ScreenRenderTexture::Describe(base::TypeBuilder<ScreenRenderTexture>& type) {
    type.Field("camera", &ScreenRenderTexture::camera)
        .Field("onResolutionChanged", &ScreenRenderTexture::onResolutionChanged)
        .Method("Refresh", &ScreenRenderTexture::Refresh);
}

void ScreenRenderTexture::Refresh() {
    const base::Ref<Camera> target = camera ? camera : GetComponent<Camera>();
    // Thrown before anything is changed, so the former size and texture stay as they were.
    if (!target) throw base::Error("{} has no camera to draw into its texture", DebugName());
    _size = Screen::size();
    auto texture = base::MakeShared<RenderTexture>(_size);
    texture->setName(fmt::format("RT_AutoResoltion_{}_{}", _size.x, _size.y));
    // While listeners run, `texture()` still returns the old texture; the new one reaches them as
    // the argument.
    onResolutionChanged.Raise(texture);
    // Listeners have let go of the texture before this one, and it goes with the last reference to it.
    _texture = std::move(texture);
    target->targetTexture = _texture;
}

void ScreenRenderTexture::OnFirstFrame() { Refresh(); }

void ScreenRenderTexture::Tick() {
    if (Screen::size() != _size) Refresh();
}

}  // namespace engine
