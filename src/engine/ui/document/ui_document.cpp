/*
 * Builds a tree of elements at the first use of `root()`, then keeps it laid out, painted and
 * clickable within the widget's rectangle. Layout works in panel space with y downward; painting
 * flips the rectangles to local space with y upward, and presses travel the other way, from the
 * screen through local space to the panel. Painting goes parent first and picking last child
 * first, so that a press lands on what is seen on top.
 */
#include "engine/ui/document/ui_document.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/document/flex_layout.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_projection.h"

namespace engine {

using base::Rect;
using base::Ref;
using base::Vec2;

namespace {

constexpr float MILLIMETRES_PER_INCH = 25.4f;
/// Geometry handlers may change styles, which moves elements again; beyond this many layouts a frame, the rest waits
/// for the next frame.
constexpr int MAX_LAYOUT_PASSES = 4;

bool IsShown(const Element& element) {
    return element.style.display != DisplayStyle::None && element.style.visibility != Visibility::Hidden;
}

// A hidden element takes its whole subtree with it. A child may be found outside its parent's
// rectangle, though, as each rectangle is tested only for its own element.
const Element* PickIn(const Element& element, Vec2 point) {
    if (!IsShown(element)) return nullptr;
    const auto children = element.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Element* found = PickIn(**child, point)) return found;
    }
    return element.CatchesPresses() && element.layout().Contains(point) ? &element : nullptr;
}

void PaintBackground(Painter& painter, const ElementStyle& style, const Rect& area) {
    if (style.backgroundColor.a > 0) painter.DrawBox(area, painter.atlas().White(), style.backgroundColor);
    if (const Sprite* image = style.backgroundImage.get()) {
        // The more stretched side sets the scale: an image of 100 by 50 in an area of 200 by 200
        // is stretched 2 and 4 times, and is rasterised for 4. The lower bound of 1 keeps an empty
        // image from dividing by zero.
        const Vec2 stretch = area.size / glm::max(image->size(), Vec2(1));
        const float scale = painter.rasterScale() * std::max(stretch.x, stretch.y);
        painter.DrawBox(area, painter.atlas().PatchOf(*image, scale), style.imageTint);
    }
}

}  // namespace

void UiDocument::Describe(base::TypeBuilder<UiDocument>& type) {
    type.Field("layout", &UiDocument::layout).Field("referenceDpi", &UiDocument::referenceDpi);
}

Element& UiDocument::root() {
    if (!_root) Reload();
    return *_root;
}

void UiDocument::Reload() {
    // The pressed element belongs to the tree that is about to be replaced.
    _pressed = nullptr;
    _root = layout ? layout->Build() : base::MakeShared<Element>();
    _root->SetDocument(this);
}

std::optional<Vec2> UiDocument::ScreenToPanel(Vec2 screenPoint) const {
    const std::optional<UiProjection> projection = UiProjection::Of(object());
    if (!projection) return std::nullopt;
    const std::optional<Vec2> local = PixelToLocal(*projection, screenPoint);
    return local ? std::optional(ToPanel(*local)) : std::nullopt;
}

float UiDocument::MillimetresToPanel(float millimetres) const {
    return referenceDpi * millimetres / MILLIMETRES_PER_INCH;
}

Ref<Element> UiDocument::Pick(Vec2 panelPoint) { return const_cast<Element*>(PickIn(root(), panelPoint)); }

void UiDocument::LayOutNow() {
    Element& tree = root();
    // Each pass lays out what the handlers of the one before changed, and the first in which
    // nothing moved ends the loop.
    for (int pass = 0; pass < MAX_LAYOUT_PASSES; ++pass) {
        _moved.clear();
        FlexLayout::Apply(tree, {{}, panelSize()}, _moved);
        if (_moved.empty()) return;
        // A handler may lay the document out itself.
        for (const Ref<Element>& each : std::vector(_moved)) {
            if (each) each->onGeometryChanged.Raise(*each);
        }
    }
}

std::optional<Vec2> UiDocument::MeasureContent() { return FlexLayout::Measure(root(), std::nullopt); }

bool UiDocument::Catches(Vec2 point) const { return _root && PickIn(*_root, ToPanel(point)); }

void UiDocument::Draw(Painter& painter) {
    const auto paint = [&](const auto& self, const Element& element) -> void {
        if (!IsShown(element)) return;
        const Rect& placed = element.layout();
        // The bottom left corner is the position plus the height: in a panel 100 high, an element
        // at y 20 and 30 high ends at 50, which is 50 above the bottom of the rectangle.
        const Rect area{ToLocal(placed.position + Vec2(0, placed.size.y)), placed.size};
        PaintBackground(painter, element.style, area);
        element.PaintContent(painter, area);
        for (const base::Shared<Element>& child : element.children()) self(self, *child);
    };
    paint(paint, root());
}

void UiDocument::OnActivate() {
    if (!Canvas::RootOf(object())) throw base::Error("A UiDocument is shown only on an object at or below a Canvas");
}

void UiDocument::OnPointerDown(const PointerEvent& event) { _pressed = PickAtScreen(event.position); }

void UiDocument::OnPointerClick(const PointerEvent& event) {
    const Ref<Element> released = PickAtScreen(event.position);
    // The exchange forgets the press, so that one press gives at most one click.
    if (released && std::exchange(_pressed, nullptr) == released) released->Click();
}

Vec2 UiDocument::ToLocal(Vec2 panelPoint) const {
    const Rect area = rect();
    return {area.min().x + panelPoint.x, area.max().y - panelPoint.y};
}

Vec2 UiDocument::ToPanel(Vec2 localPoint) const {
    const Rect area = rect();
    return {localPoint.x - area.min().x, area.max().y - localPoint.y};
}

Ref<Element> UiDocument::PickAtScreen(Vec2 screenPoint) {
    const std::optional<Vec2> point = ScreenToPanel(screenPoint);
    return point ? Pick(*point) : nullptr;
}

}  // namespace engine
