/*
 * Lays out a tree of elements in rows and columns. `Measure` works from the children upward to
 * find the size that an element wants, and `Arrange` goes downward, sharing out each box among the
 * children and storing the results. Axis 0 is x and 1 is y, and they index the vectors directly,
 * so the same code serves rows and columns. Sizes include an element's padding but not its margin.
 */
#include "engine/ui/document/flex_layout.h"

namespace engine {

using base::Rect;
using base::Vec2;

namespace {

// Panel space runs downward, so along y the margin before an element is its top one.
float Before(const Insets& insets, int axis) { return axis == 0 ? insets.left : insets.top; }
float After(const Insets& insets, int axis) { return axis == 0 ? insets.right : insets.bottom; }
Vec2 Total(const Insets& insets) { return {insets.left + insets.right, insets.top + insets.bottom}; }

Rect Inside(const Rect& box, const Insets& insets) {
    // Insets wider than the box leave a size of 0: 60 on each side of 100 does not give -20.
    return {box.position + Vec2(insets.left, insets.top), glm::max(box.size - Total(insets), Vec2(0))};
}

int MainAxis(const Element& element) { return element.style.flexDirection == FlexDirection::Row ? 0 : 1; }

const std::optional<float>& FixedSize(const ElementStyle& style, int axis) {
    return axis == 0 ? style.width : style.height;
}

// Hidden elements pass, since they keep their room.
bool TakesRoom(const Element& element) { return element.style.display != DisplayStyle::None; }

/// The width that a child of a column will have, when it is known.
std::optional<float> WidthInColumn(const Element& child, std::optional<float> innerWidth) {
    if (child.style.width) return std::max(0.0f, *child.style.width);
    if (!innerWidth) return std::nullopt;
    // Assumes that the child fills the column: 180 inside with margins of 12 on both sides gives
    // 156.
    return std::max(0.0f, *innerWidth - Total(child.style.margin).x);
}

}  // namespace

void FlexLayout::Apply(Element& root, const Rect& panel, std::vector<base::Ref<Element>>& moved) {
    // The root fills the panel up to its margin, whatever width and height its style has.
    Arrange(root, Inside(panel, root.style.margin), moved);
}

// `width` guides how the content is measured, but is not itself returned: the x of the result
// comes from the style or the content.
Vec2 FlexLayout::Measure(const Element& element, std::optional<float> width) {
    const ElementStyle& style = element.style;
    // The width that the caller knows it to have goes before the one that it asks for: it may have grown.
    std::optional<float> innerWidth = width ? width : style.width;
    if (innerWidth) innerWidth = std::max(0.0f, *innerWidth - Total(style.padding).x);

    const int main = MainAxis(element);
    Vec2 content(0);
    for (const base::Shared<Element>& child : element.children()) {
        if (!TakesRoom(*child)) continue;
        const Vec2 outer =
            Measure(*child, main == 1 ? WidthInColumn(*child, innerWidth) : std::nullopt) + Total(child->style.margin);
        // Sizes add up along the main axis, and the largest counts across it: 100 by 40 beside 60
        // by 50 makes a row of 160 by 50.
        content[main] += outer[main];
        content[1 - main] = std::max(content[1 - main], outer[1 - main]);
    }
    if (const std::optional<Vec2> own = element.MeasureContent(innerWidth)) content = glm::max(content, *own);
    content += Total(style.padding);
    return glm::max(Vec2(style.width.value_or(content.x), style.height.value_or(content.y)), Vec2(0));
}

void FlexLayout::Arrange(Element& element, const Rect& box, std::vector<base::Ref<Element>>& moved) {
    // Goes on to the children even when the box is unchanged, as their own styles may have
    // changed. Moved elements are just collected, parents first, so no handler runs in the middle
    // of the walk.
    if (element._layout != box) {
        element._layout = box;
        moved.emplace_back(&element);
    }
    const Rect inner = Inside(box, element.style.padding);
    const int main = MainAxis(element);
    const int cross = 1 - main;

    struct Item {
        Element* element;
        float basis;
        float size;
    };
    std::vector<Item> items;
    // What is left after the children and their margins; below 0 they overflow.
    float free = inner.size[main];
    float growth = 0;
    float shrinkage = 0;
    for (const base::Shared<Element>& child : element.children()) {
        if (!TakesRoom(*child)) continue;
        const ElementStyle& style = child->style;
        const float basis = std::max(
            0.0f, FixedSize(style, main)
                      .value_or(Measure(*child, main == 1 ? WidthInColumn(*child, inner.size.x) : std::nullopt)[main]));
        items.push_back({child.get(), basis, basis});
        free -= basis + Before(style.margin, main) + After(style.margin, main);
        growth += std::max(0.0f, style.flexGrow);
        shrinkage += std::max(0.0f, style.flexShrink) * basis;
    }

    if (free > 0 && growth > 0) {
        // With 300 left and `flexGrow` of 1 and 2, the children gain 100 and 200. Dividing by the
        // sum uses up all the room, so a lone child with 0.5 takes everything.
        for (Item& item : items) item.size += free * std::max(0.0f, item.element->style.flexGrow) / growth;
        free = 0;
    } else if (free < 0 && shrinkage > 0) {
        for (Item& item : items) {
            // An overflow of 100 over sizes of 300 and 100, both with `flexShrink` 1, takes 75 and
            // 25. Margins do not shrink, so the overflow can exceed the sizes themselves; the
            // limit of 0 below is for that.
            const float share = std::max(0.0f, item.element->style.flexShrink) * item.basis / shrinkage;
            item.size = std::max(0.0f, item.size + free * share);
        }
        free = 0;
    }

    float pen = inner.position[main];
    float gap = 0;
    // Children that still overflow begin at the start edge, whatever `justifyContent` says.
    if (free > 0) {
        switch (element.style.justifyContent) {
            case FlexJustify::Start: break;
            case FlexJustify::Center: pen += free / 2; break;
            case FlexJustify::End: pen += free; break;
            case FlexJustify::SpaceBetween:
                // Three children with 60 left get gaps of 30. A single one stays at the start,
                // which also avoids dividing by 0.
                if (items.size() > 1) gap = free / static_cast<float>(items.size() - 1);
                break;
        }
    }

    for (const Item& item : items) {
        const ElementStyle& style = item.element->style;
        const float room = std::max(0.0f, inner.size[cross] - Before(style.margin, cross) - After(style.margin, cross));
        float across = room;
        if (const std::optional<float>& fixed = FixedSize(style, cross)) {
            across = std::max(0.0f, *fixed);
        } else if (element.style.alignItems != FlexAlign::Stretch) {
            // In a row the final width is known by now, so content whose height depends on it is
            // measured again with that width.
            across = Measure(*item.element, main == 0 ? std::optional(item.size) : std::nullopt)[cross];
        }
        float offset = 0;
        // Goes below 0 for a child larger than the room: 140 in 100 gives -20, an equal overhang
        // on both sides.
        if (element.style.alignItems == FlexAlign::Center) offset = (room - across) / 2;
        if (element.style.alignItems == FlexAlign::End) offset = room - across;

        // Neighbouring margins add up: 12 after one child and 12 before the next leave 24 between
        // them.
        pen += Before(style.margin, main);
        Rect placed;
        placed.position[main] = pen;
        placed.position[cross] = inner.position[cross] + Before(style.margin, cross) + offset;
        placed.size[main] = item.size;
        placed.size[cross] = across;
        Arrange(*item.element, placed, moved);
        pen += item.size + After(style.margin, main) + gap;
    }
}

}  // namespace engine
