#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/math/color.h"
#include "base/math/geometry.h"
#include "engine/ui/placement.h"

namespace engine {

class Painter;
class Sprite;
class Texture;
class UiDocument;

enum class FlexDirection { Column, Row };
/// Where children lie across the direction of their parent: `stretch` fills it, unless a child has its own size.
enum class FlexAlign { Stretch, Start, Center, End };
/// Where children lie along the direction of their parent, when none of them grows into the room that is left.
enum class FlexJustify { Start, Center, End, SpaceBetween };
/// `none` takes the element and its children out of the layout.
enum class DisplayStyle { Flex, None };
/// A hidden element keeps its room, but is neither drawn nor pressed, and neither are its children.
enum class Visibility { Visible, Hidden };
/// `ignore` lets presses through to what lies behind the element; its children still take them.
enum class PickingMode { Position, Ignore };

/// How one element of a document is sized, placed and drawn. Lengths are panel units.
struct ElementStyle {
    static void Describe(base::TypeBuilder<ElementStyle>& type);

    /// Without one, the size follows the content, or the parent where it stretches or grows.
    std::optional<float> width;
    std::optional<float> height;
    Insets margin;
    Insets padding;
    /// The share of the room left over along the parent's direction that the element takes.
    float flexGrow = 0;
    /// The share of an overflow along the parent's direction that the element gives up, in proportion to its size.
    float flexShrink = 1;
    FlexDirection flexDirection = FlexDirection::Column;
    FlexAlign alignItems = FlexAlign::Stretch;
    FlexJustify justifyContent = FlexJustify::Start;
    DisplayStyle display = DisplayStyle::Flex;
    Visibility visibility = Visibility::Visible;
    PickingMode pickingMode = PickingMode::Position;
    base::Color backgroundColor = base::CLEAR;
    /// Drawn over the background colour, stretched to the element's rectangle and tinted with `imageTint`.
    base::Shared<Sprite> backgroundImage;
    base::Color imageTint = base::WHITE;
    /// Of text.
    base::Color color = base::WHITE;
    float fontSize = 40;
};

/// One node of a document's tree. The document owns it; everything else holds a `Ref`.
class Element : public base::Object {
public:
    static void Describe(base::TypeBuilder<Element>& type);

    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    ~Element() override;

    std::string DebugName() const override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    std::span<const std::string> classes() const { return _classes; }
    bool HasClass(std::string_view className) const;
    void AddClass(std::string className);

    base::Ref<Element> parent() const { return _parent; }
    std::span<const base::Shared<Element>> children() const { return _children; }
    /// Appends a child, taken from any parent that it had.
    Element& Add(base::Shared<Element> child);
    /// The document that shows the tree, or nothing.
    base::Ref<UiDocument> document() const;

    /// This element and every one below it that has the class, in document order.
    std::vector<base::Ref<Element>> QueryClass(std::string_view className);
    /// The first in document order at or below this one with the name, or nothing.
    base::Ref<Element> QueryName(std::string_view name);
    /// Those at or below this one that are a `T`, in document order.
    template <class T>
    std::vector<base::Ref<T>> QueryType() {
        std::vector<base::Ref<T>> found;
        Visit([&](Element& each) {
            if (auto* match = dynamic_cast<T*>(&each)) found.emplace_back(match);
        });
        return found;
    }
    /// Calls `visit` on this element and every one below it, in document order.
    template <class Visit>
    void Visit(Visit&& visit) {
        visit(*this);
        for (const base::Shared<Element>& child : _children) child->Visit(visit);
    }

    /// Where the last layout put the element: panel units from the top left of the panel, y downward.
    const base::Rect& layout() const { return _layout; }
    /// False when it or an element above it has `display: none` or is hidden.
    bool isShown() const;

    /// Adds a click handler that is handed `data` again on each click, until `owner` goes or the handlers of `owner`
    /// are removed: `handler(Element& clicked, const Data& data)`.
    /// From then on the element catches presses, even without a background.
    template <std::derived_from<base::Object> Owner, class Data, class Handler>
    base::Subscription AddClickHandler(Owner* owner, Data data, Handler handler) {
        _takesClicks = true;
        return _onClick.Add(owner, [data = std::move(data), handler = std::move(handler)](Element& clicked) {
            handler(clicked, data);
        });
    }
    /// Removes every click handler of `owner`.
    void RemoveClickHandlers(const base::Object* owner) { _onClick.RemoveAll(owner); }
    /// Runs the click handlers of this element and then those of the elements above it, as a click on it does.
    void Click();

    /// True when a press at a point of its rectangle stops at this element.
    bool CatchesPresses() const;

    /// After a layout that moved or resized the element. A handler may change styles: the document lays out again.
    base::Event<Element&> onGeometryChanged;

    ElementStyle style;

    /// Measures what the element shows of its own, for a size that it does not have. `width` is the room across, if
    /// it is known. Nothing for an element that has no content.
    virtual std::optional<base::Vec2> MeasureContent(std::optional<float> width) const;
    /// Draws the element's own content in `area`, the element's rectangle in the space of the document's object.
    virtual void PaintContent(Painter& /*painter*/, const base::Rect& /*area*/) const {}

private:
    friend class UiDocument;
    friend class FlexLayout;

    void SetDocument(base::Ref<UiDocument> document);

    std::string _name;
    std::vector<std::string> _classes;
    base::Ref<Element> _parent;
    std::vector<base::Shared<Element>> _children;
    base::Ref<UiDocument> _document;
    base::Rect _layout;
    base::Event<Element&> _onClick;
    bool _takesClicks = false;
};

}  // namespace engine
