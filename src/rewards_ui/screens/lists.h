#pragma once

#include <vector>

#include "base/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class GridLayout;
class HorizontalLayout;
}  // namespace engine

namespace TavraSDK {

/// Base of a row widget of a `BaseUIList`.
class BaseUIItem : public engine::Component {
public:
    static void Describe(base::TypeBuilder<BaseUIItem>& type);
    virtual void Refresh() {}
};

/// Owns rows copied from a hidden template. A subclass adds its rows between `RefreshList` and `OnRefreshed`.
class BaseUIList : public engine::Component {
public:
    static void Describe(base::TypeBuilder<BaseUIList>& type);

    /// Destroys every row.
    virtual void RefreshList();
    /// Lays the list out again at once, when asked to.
    virtual void OnRefreshed();

    base::Ref<BaseUIItem> templateItem;
    bool rebuildCanvasOnRefresh = false;
    std::vector<base::Ref<BaseUIItem>> items;

protected:
    void OnCreate() override;
};

namespace UI {

/// Lays copies of an object out in rows of `limit`, each row a copy of a hidden row template.
class UIGridBuilder : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIGridBuilder>& type);

    /// Destroys the rows of the last build and returns `count` new copies of `item`, in order. `limitOffset` is not
    /// read.
    std::vector<base::Ref<engine::SceneObject>> BuildGrid(const base::Ref<engine::SceneObject>& item, int count,
                                                          int startOffset = 0, int limitOffset = 0);
    void CreateGroup();

    base::Ref<engine::HorizontalLayout> templateHorizontal;
    int limit = 3;
    std::vector<base::Ref<engine::HorizontalLayout>> groups;
};

}  // namespace UI

/// Fits a grid's cell width and spacing to the screen width, each time its object comes on.
class GridScaler : public engine::Component {
public:
    static void Describe(base::TypeBuilder<GridScaler>& type);

    static float CalculatePercentageDifference(float oldValue, float newValue);
    void Scale();

    base::Vec2 relativeSize{1080, 1920};
    base::Vec2 cellSize;
    base::Vec2 Spacing;
    bool scaleOnWidth = false;
    bool setSizes = false;
    bool refresh = true;

protected:
    void OnCreate() override { RecordSizes(); }
    void OnActivate() override {
        if (refresh) Scale();
    }

private:
    void RecordSizes();
};

}  // namespace TavraSDK
