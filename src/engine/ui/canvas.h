#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// The top of a tree of widgets, which are drawn in the order of the hierarchy. Disabling it hides them.
///
/// On a screen canvas, world positions are screen pixels and local ones are units of the reference size. The canvas
/// is scaled so that the reference size just fits the window, and is longer than that along one axis. A window wider
/// than it is tall fits the landscape reference instead, which is shorter, so that text stays as large as in a phone's
/// window of the same height. A canvas in the
/// world has the size of its `rect` and is seen by the cameras. One inside another only sorts and hides its part.
class Canvas final : public Widget {
public:
    static void Describe(base::TypeBuilder<Canvas>& type);

    enum class Space { Screen, World };

    /// The outermost canvas at or above `object`.
    static base::Ref<Canvas> RootOf(const SceneObject& object);

    bool isRoot() const;
    /// Pixels to one unit of a screen canvas.
    float scaleFactor() const;
    /// The same for a screen canvas of these reference sizes, on the screen as it is now.
    static float ScaleFactorFor(base::Vec2 portraitReference, base::Vec2 landscapeReference);

    /// Applies this canvas to what is drawn on it.
    void Govern(WidgetContext& context) const;
    /// Sizes a screen canvas to the window. True when that changed something.
    bool FitToScreen();

    Space space = Space::Screen;
    base::Vec2 referenceSize{1080, 1920};
    base::Vec2 landscapeReferenceSize{1920, 1440};
    /// Higher is drawn later and pressed first. Inside another canvas it counts only with `overrideSorting`.
    int sortingOrder = 0;
    bool overrideSorting = false;
    /// In the world: is drawn parallel to the camera's picture, however the object is turned.
    bool faceCamera = false;

private:
    void OnCreate() override;
    void OnActivate() override;
};

/// Decides whether the canvas beside it takes presses: it does while this is enabled. Without one, a screen canvas
/// does and a canvas in the world does not.
class CanvasRaycaster final : public BuiltInComponent {};

}  // namespace engine
