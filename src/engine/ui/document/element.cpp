/*
 * Keeps the tree of a document's elements and answers questions about it. Parents own their
 * children, while the links to the parent and the document are plain references, which `Add` keeps
 * in step with the lists of children. Searches run down the tree with the parent before its
 * children; visibility and clicks follow the parent links upward.
 */
#include "engine/ui/document/element.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/document/ui_document.h"
#include "engine/ui/sprite.h"

namespace engine {

void ElementStyle::Describe(base::TypeBuilder<ElementStyle>& type) {
    // These names are the keys that a style in a layout file may use.
    type.Field("width", &ElementStyle::width)
        .Field("height", &ElementStyle::height)
        .Field("margin", &ElementStyle::margin)
        .Field("padding", &ElementStyle::padding)
        .Field("flexGrow", &ElementStyle::flexGrow)
        .Field("flexShrink", &ElementStyle::flexShrink)
        .Field("flexDirection", &ElementStyle::flexDirection)
        .Field("alignItems", &ElementStyle::alignItems)
        .Field("justifyContent", &ElementStyle::justifyContent)
        .Field("display", &ElementStyle::display)
        .Field("visibility", &ElementStyle::visibility)
        .Field("pickingMode", &ElementStyle::pickingMode)
        .Field("backgroundColor", &ElementStyle::backgroundColor)
        .Field("backgroundImage", &ElementStyle::backgroundImage)
        .Field("imageTint", &ElementStyle::imageTint)
        .Field("color", &ElementStyle::color)
        .Field("fontSize", &ElementStyle::fontSize);
}

void Element::Describe(base::TypeBuilder<Element>& type) {
    type.Field("name", &Element::_name).Field("style", &Element::style);
}

Element::~Element() = default;

std::string Element::DebugName() const {
    return _name.empty() ? Object::DebugName() : fmt::format("{} '{}'", Object::DebugName(), _name);
}

bool Element::HasClass(std::string_view className) const {
    return std::ranges::find(_classes, className) != _classes.end();
}

void Element::AddClass(std::string className) {
    if (!HasClass(className)) _classes.push_back(std::move(className));
}

Element& Element::Add(base::Shared<Element> child) {
    if (!child) throw base::Error("Expected an element to add to {}", DebugName());
    // The walk starts at this element, so adding one to itself is refused too. Both checks come
    // before the first change, so a failed call leaves the trees as they were.
    for (Element* above = this; above; above = above->_parent.get()) {
        if (above == child.get()) throw base::Error("{} cannot hold an element above it", DebugName());
    }
    if (const base::Ref<Element> former = child->_parent) {
        // The parameter `child` still owns the element here, so it survives leaving its former
        // parent. Adding a child again to the same parent moves it to the end. Either list may
        // shift in memory, so do not call this while looping over `children()`.
        std::erase(former->_children, child);
    }
    child->_parent = this;
    // Reaches the whole subtree, and clears its document when this element has none.
    child->SetDocument(_document);
    return *_children.emplace_back(std::move(child));
}

base::Ref<UiDocument> Element::document() const { return _document; }

void Element::SetDocument(base::Ref<UiDocument> document) {
    Visit([&](Element& each) { each._document = document; });
}

std::vector<base::Ref<Element>> Element::QueryClass(std::string_view className) {
    std::vector<base::Ref<Element>> found;
    Visit([&](Element& each) {
        if (each.HasClass(className)) found.emplace_back(&each);
    });
    return found;
}

base::Ref<Element> Element::QueryName(std::string_view name) {
    // Names need not be unique: the search goes deep into one child before it tries the next, and
    // stops at the first match.
    if (_name == name) return this;
    for (const base::Shared<Element>& child : _children) {
        if (const base::Ref<Element> found = child->QueryName(name)) return found;
    }
    return nullptr;
}

bool Element::isShown() const {
    for (const Element* each = this; each; each = each->_parent.get()) {
        // A child cannot undo what is set above it: `Visible` under a hidden parent is still not
        // shown.
        if (each->style.display == DisplayStyle::None || each->style.visibility == Visibility::Hidden) return false;
    }
    return true;
}

void Element::Click() {
    // A handler may take the element out of the tree, so the way up is noted first.
    std::vector<base::Ref<Element>> path;
    for (Element* each = this; each; each = each->_parent.get()) path.emplace_back(each);
    for (const base::Ref<Element>& each : path) {
        // An element destroyed by an earlier handler is skipped. One that was merely taken out of
        // the tree still gets its click.
        if (each) each->_onClick.Raise(*each);
    }
}

bool Element::CatchesPresses() const {
    // An element without a background or click handlers lets presses through. `Ignore` outweighs
    // both, and `_takesClicks` stays set after the handlers are removed.
    return style.pickingMode == PickingMode::Position &&
           (_takesClicks || style.backgroundColor.a > 0 || style.backgroundImage != nullptr);
}

// With no content of its own, an element is measured by its children, padding and fixed sizes.
std::optional<base::Vec2> Element::MeasureContent(std::optional<float> /*width*/) const { return std::nullopt; }

}  // namespace engine
