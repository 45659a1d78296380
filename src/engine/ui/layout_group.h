#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

/// Changes how the layout group of the parent treats this object.
class LayoutElement final : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<LayoutElement>& type);

    /// Leaves the object where its own rectangle puts it.
    bool ignoreLayout = false;
    /// Above 0, its length in a row or column is this share of what the others leave.
    float flexible = 0;
};

/// Places the active children that have a rectangle. With `fit` on its own rectangle it grows with them.
class LayoutGroup : public Widget {
public:
    static void Describe(base::TypeBuilder<LayoutGroup>& type);

    Insets padding;
    /// Where the children gather when there is room to spare.
    Alignment align;
    /// Starts with the last child.
    bool reverse = false;

protected:
    struct Item {
        RectTransform* rect = nullptr;
        float flexible = 0;
        base::Vec2 size;
    };

    /// Valid until the next call.
    std::vector<Item>& CollectItems();

private:
    std::vector<Item> _items;
};

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(base::TypeBuilder<LinearLayout>& type);

    std::optional<base::Vec2> MeasureContent() override;
    void Arrange() override;

    float spacing = 0;
    /// Makes the children as high as the row, or as wide as the column.
    bool stretch = false;

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    /// Sizes the items and gives the extent of them all.
    base::Vec2 SizeItems(std::vector<Item>& items, base::Vec2 room) const;

    int _axis;
};

/// From left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Rows of equal cells, from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(base::TypeBuilder<GridLayout>& type);

    std::optional<base::Vec2> MeasureContent() override;
    void Arrange() override;

    base::Vec2 cellSize{100};
    base::Vec2 spacing;
    /// 0 for as many as there is room for.
    int columns = 0;

private:
    /// The columns and rows that this many cells take.
    base::Vec2i Shape(int cellCount) const;
    base::Vec2 Extent(base::Vec2i shape) const;
};

}  // namespace engine
