/*
 * Sizes and places child rectangles in a row, a column or a grid. Measuring and arranging both
 * gather the children afresh and run the same size computation, so the extent that a group reports
 * matches the block it then fills. Padding is taken off the rectangle before the computation and
 * added back to the measured result. The y axis points up, so columns and grid rows start at the
 * top and subtract.
 */
#include "engine/ui/layout_group.h"

#include "base/reflection/type_builder.h"

namespace engine {

using base::Rect;
using base::Vec2;
using base::Vec2i;

void LayoutElement::Describe(base::TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout).Field("flexible", &LayoutElement::flexible);
}

void LayoutGroup::Describe(base::TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align)
        .Field("reverse", &LayoutGroup::reverse);
}

// Refills one shared vector to spare allocations. Its raw rectangle pointers are meant for use
// within the current pass only.
std::vector<LayoutGroup::Item>& LayoutGroup::CollectItems() {
    _items.clear();
    for (int index = 0; index < object().childCount(); ++index) {
        const SceneObject& child = *object().GetChild(index);
        const auto rect = child.activeSelf() ? child.GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        const auto element = child.GetComponent<LayoutElement>();
        if (!element || !element->ignoreLayout) _items.push_back({rect.get(), element ? element->flexible : 0});
    }
    if (reverse) std::ranges::reverse(_items);
    return _items;
}

void LinearLayout::Describe(base::TypeBuilder<LinearLayout>& type) {
    type.Base<LayoutGroup>().Field("spacing", &LinearLayout::spacing).Field("stretch", &LinearLayout::stretch);
}

Vec2 LinearLayout::SizeItems(std::vector<Item>& items, Vec2 room) const {
    const int across = 1 - _axis;
    Vec2 extent;
    // Three items with a spacing of 10 need 20. Taking at least 1 keeps the unsigned subtraction
    // from wrapping when there are no items.
    extent[_axis] = spacing * static_cast<float>(std::max<size_t>(items.size(), 1) - 1);
    float shares = 0;
    for (Item& item : items) {
        // The breadth comes first: the height of a text depends on its width.
        item.size = item.rect->size();
        if (stretch) item.size[across] = room[across];
        item.rect->setSize(item.size);
        item.rect->FitToContent();
        item.size = item.rect->size();
        // Set again, since fitting to the content may have changed the breadth.
        if (stretch) item.size[across] = room[across];

        shares += item.flexible;
        if (item.flexible <= 0) extent[_axis] += item.size[_axis];
        extent[across] = std::max(extent[across], item.size[across]);
    }
    // Without flexible items the extent may stay below the room, and `align` then decides where
    // the block goes.
    if (shares <= 0) return extent;

    const float spare = std::max(0.0f, room[_axis] - extent[_axis]);
    for (Item& item : items) {
        // In a room of 300 with spacing 10, a fixed item of 100 and shares of 1 and 3 leave 180 to
        // spare, which gives 45 and 135.
        if (item.flexible > 0) item.size[_axis] = spare * item.flexible / shares;
    }
    extent[_axis] += spare;
    return extent;
}

// Measuring is not free of effects: it sets and fits the children's rectangles on the way.
std::optional<Vec2> LinearLayout::MeasureContent() {
    return SizeItems(CollectItems(), padding.Shrink(rect()).size) + padding.total();
}

void LinearLayout::Arrange() {
    std::vector<Item>& items = CollectItems();
    const Rect room = padding.Shrink(rect());
    const Rect block = AlignedIn(room, SizeItems(items, room.size), align);
    float advance = 0;
    for (const Item& item : items) {
        Rect area = AlignedIn(room, item.size, align);
        // The alignment stays in force across the axis; only the place along it is replaced. In a
        // column whose top is at 400, items 50 and 30 high with spacing 10 land at 350 and 310.
        area.position[_axis] = _axis == 0 ? block.min().x + advance : block.max().y - advance - item.size.y;
        item.rect->Cover(area);
        advance += item.size[_axis] + spacing;
    }
}

void GridLayout::Describe(base::TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns);
}

Vec2i GridLayout::Shape(int cellCount) const {
    constexpr float TOLERANCE = 0.01f;
    // The last column needs no spacing after it, so one is added to the room: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110, three columns. The tolerance keeps a rounding error
    // from losing the third.
    const float room = padding.Shrink(rect()).size.x + spacing.x + TOLERANCE;
    const int most = columns > 0 ? columns : base::FloorToInt(room / std::max(cellSize.x + spacing.x, TOLERANCE));
    const int across = base::Clamp(most, 1, std::max(cellCount, 1));
    // Rounds up: 7 cells in 3 columns take 3 rows, and no cells take none.
    return {across, (cellCount + across - 1) / across};
}

// With no rows the height would come out as minus one spacing, hence the floor at zero.
Vec2 GridLayout::Extent(Vec2i shape) const { return glm::max(Vec2(shape) * (cellSize + spacing) - spacing, Vec2()); }

std::optional<Vec2> GridLayout::MeasureContent() {
    return Extent(Shape(static_cast<int>(CollectItems().size()))) + padding.total();
}

void GridLayout::Arrange() {
    const std::vector<Item>& items = CollectItems();
    const Vec2i shape = Shape(static_cast<int>(items.size()));
    const Rect block = AlignedIn(padding.Shrink(rect()), Extent(shape), align);
    const Vec2 first(block.min().x, block.max().y - cellSize.y);
    for (int index = 0; const Item& item : items) {
        // With 3 columns, index 4 is column 1 of the second row, one step down.
        const Vec2i cell(index % shape.x, -(index / shape.x));
        item.rect->Cover({first + Vec2(cell) * (cellSize + spacing), cellSize});
        ++index;
    }
}

}  // namespace engine
