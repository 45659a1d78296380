/*
 * Fits canvases to the screen and decides their sorting order and whether they take presses. The
 * topmost canvas on the way up from an object is its root: nested canvases use the root's
 * reference sizes, and only a root in screen space is resized. Activation fits the canvas first
 * and then lays out everything below it, since the layout starts from the fitted size.
 */
#include "engine/ui/canvas.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_context.h"
#include "engine/window/screen.h"

namespace engine {

using base::Vec2;
using base::Vec3;

void Canvas::Describe(base::TypeBuilder<Canvas>& type) {
    type.Field("space", &Canvas::space)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("landscapeReferenceSize", &Canvas::landscapeReferenceSize)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("faceCamera", &Canvas::faceCamera);
}

// Asks the parent first, so the highest canvas wins over the object's own. Inactive canvases count
// too; the result is empty when there is none.
base::Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    const base::Ref<SceneObject> parent = object.parent();
    const base::Ref<Canvas> above = parent ? RootOf(*parent) : nullptr;
    return above ? above : object.GetComponent<Canvas>();
}

bool Canvas::isRoot() const { return RootOf(object()) == this; }

float Canvas::scaleFactor() const {
    // Needs no check for empty: the search finds at least the canvas on this object.
    const Canvas& root = *RootOf(object());
    return ScaleFactorFor(root.referenceSize, root.landscapeReferenceSize);
}

float Canvas::ScaleFactorFor(Vec2 portraitReference, Vec2 landscapeReference) {
    // Both sizes are kept to 1 or more, so an empty window or reference gives neither a zero scale
    // nor a division by zero.
    const Vec2 screen = glm::max(Vec2(Screen::size()), Vec2(1));
    const Vec2 reference = screen.x > screen.y ? landscapeReference : portraitReference;
    const Vec2 factors = screen / glm::max(reference, Vec2(1));
    // The smaller factor lets the whole reference fit: a 1080 x 2400 screen with a 1080 x 1920
    // reference gives 1 and 1.25, so 1.
    return std::min(factors.x, factors.y);
}

void Canvas::Govern(WidgetContext& context) const {
    const bool root = isRoot();
    if (root || overrideSorting) context.sortingOrder = sortingOrder;
    if (const auto raycaster = GetComponent<CanvasRaycaster>()) {
        // A nested raycaster can turn presses off but not on again below a canvas that refuses
        // them.
        context.takesPresses = context.takesPresses && raycaster->enabled();
    } else if (root && space == Space::World) {
        context.takesPresses = false;
    }
}

bool Canvas::FitToScreen() {
    if (space != Space::Screen || !isRoot()) return false;
    const auto own = object().GetOrAddComponent<RectTransform>();
    const float scale = scaleFactor();
    const Vec2 screen = Screen::size();
    if (own->size() == screen / scale && object().localScale() == Vec3(scale)) return false;

    own->setAnchor({});
    own->setPivot(Vec2(0.5f));
    // Size times scale covers the screen: 1080 x 2400 pixels at a scale of 1.5 make a canvas of
    // 720 x 1600 units.
    own->setSize(screen / scale);
    object().setLocalScale(Vec3(scale));
    // The pivot is in the middle, so the canvas goes to the middle of the screen to span it from 0
    // to its full size.
    object().SetPositionAndRotation({screen / 2.0f, 0}, {});
    return true;
}

void Canvas::OnCreate() { UiSystem::current().Add(this); }

void Canvas::OnActivate() {
    FitToScreen();
    // Inactive objects too: code may ask where they are before they are shown.
    RectTransform::LayOut(object(), Inactive::Include);
}

}  // namespace engine
