#pragma once

#include "base/event.h"
#include "base/math/geometry.h"

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

/// The surface that the game is shown on, in pixels, with the origin at the bottom left.
class Screen {
public:
    static base::Vec2i size();
    static int width() { return size().x; }
    static int height() { return size().y; }
    /// The part that no notch or system bar covers. On the desktop, all of it.
    static base::Rect safeArea() { return {{}, size()}; }
    static ScreenOrientation orientation();
    static float dotsPerInch();

    /// Takes effect at once when headless; a window follows as soon as the desktop agrees.
    static void Resize(base::Vec2i size);
    static inline base::Event<> onResized;
};

}  // namespace engine
