#pragma once

#include <string_view>
#include <vector>

#include "base/math/geometry.h"
#include "base/ref.h"

namespace engine {

class Canvas;
class SceneObject;

/// Plain widgets for testers' tools, above everything else. Each shows for as long as a component asks for it in
/// every `OnImmediateGui`. Behind the calls stands a pool of ordinary widgets.
class ImmediateGui {
public:
    /// True in the frame in which it is clicked. `area` is in pixels from the screen's top left corner, y down.
    static bool Button(const base::Rect& area, std::string_view text);

    /// Hides what nobody has asked for in this frame. The engine calls it.
    void FinishFrame();

private:
    SceneObject& NextButton();

    base::Ref<Canvas> _canvas;
    int _usedCount = 0;
    base::Ref<SceneObject> _clicked;
};

}  // namespace engine
