#pragma once

#include <string_view>

#include "base/math/geometry.h"

namespace engine {

/// Plain widgets for testers' tools, above everything else. Each shows for as long as a component asks for it in
/// every `OnImmediateGui`.
class ImmediateGui {
public:
    /// True in the frame in which it is clicked. `area` is in pixels from the screen's top left corner, y down.
    static bool Button(const base::Rect& area, std::string_view text);
};

}  // namespace engine
