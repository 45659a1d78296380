#pragma once

#include "engine/ui/document/document_layout.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine {

/// Shows a tree of elements from a layout file in its object's rectangle on a canvas, and lets them be clicked.
///
/// Its panel is that rectangle: panel units are the canvas's units, which scale with the screen, counted from the
/// rectangle's top left with y downward. A press that an element catches stops here, as one on any widget does.
class UiDocument final : public Widget, public PointerHandler {
public:
    static void Describe(base::TypeBuilder<UiDocument>& type);

    /// The top of the tree, built from `layout` at the first use; a bare element without one.
    Element& root();
    /// Builds the tree again from `layout`, which drops every handler and style set at run time.
    void Reload();

    base::Vec2 panelSize() const { return rect().size; }
    /// Where a point of the screen (pixels from the bottom left) lies in the panel; nothing when the document is not
    /// seen at that point.
    std::optional<base::Vec2> ScreenToPanel(base::Vec2 screenPoint) const;
    /// How many panel units a length of this many millimetres takes, at `referenceDpi`.
    float MillimetresToPanel(float millimetres) const;
    /// The topmost shown element that catches presses at this point of the panel, or nothing.
    base::Ref<Element> Pick(base::Vec2 panelPoint);

    /// Lays the tree out now, and raises the geometry events of what moved.
    void LayOutNow();

    base::Shared<DocumentLayout> layout;
    /// The dots per inch at which one panel unit is one dot, for lengths that are given in physical units.
    float referenceDpi = 96;

    std::optional<base::Vec2> MeasureContent() override;
    void Arrange() override { LayOutNow(); }
    bool Catches(base::Vec2 point) const override;
    bool isDrawn() const override { return true; }
    void Draw(Painter& painter) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnActivate() override;

    base::Vec2 ToLocal(base::Vec2 panelPoint) const;
    base::Vec2 ToPanel(base::Vec2 localPoint) const;
    base::Ref<Element> PickAtScreen(base::Vec2 screenPoint);

    base::Shared<Element> _root;
    base::Ref<Element> _pressed;
    std::vector<base::Ref<Element>> _moved;
};

}  // namespace engine
