#pragma once

#include <string_view>

#include "engine/ui/immediate_gui.h"
#include "engine/window/screen.h"

namespace Stavin::Jaxvale {

/// A cell of the testers' grid, as fractions of the screen.
inline constexpr base::Vec2 TESTER_CELL{0.2f, 0.1f};

/// True when it is clicked. `corner` and `size` are fractions of the screen, from its top left corner.
inline bool TesterButton(std::string_view text, base::Vec2 corner, base::Vec2 size = TESTER_CELL) {
    const base::Vec2 screen = engine::Screen::size();
    return engine::ImmediateGui::Button({corner * screen, size * screen}, text);
}

}  // namespace Stavin::Jaxvale
