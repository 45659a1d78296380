/*
 * Forwards to the current window, so these calls throw while there is none.
 */
#include "engine/window/screen.h"

#include "engine/window/window.h"

namespace engine {

base::Vec2i Screen::size() { return Window::current().size(); }

ScreenOrientation Screen::orientation() {
    // A square screen, such as 500 x 500, counts as portrait.
    return width() > height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

float Screen::dotsPerInch() { return Window::current().dotsPerInch(); }

void Screen::Resize(base::Vec2i size) { Window::current().Resize(size); }

}  // namespace engine
