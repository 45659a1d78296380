/*
 * Holds the shared parts of list screens: a list that clears its items, a builder that spreads
 * copies over rows, and a scaler that fits a grid's column width and spacing to the screen. Lists
 * and rows are copied from hidden templates, and old copies are destroyed before new ones are
 * made.
 */
#include "rewards_ui/screens/lists.h"

#include <cmath>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"

namespace TavraSDK {

void BaseUIItem::Describe(base::TypeBuilder<BaseUIItem>& type) {
    type.Method("Refresh", [](BaseUIItem& item) { item.Refresh(); });
}

void BaseUIList::Describe(base::TypeBuilder<BaseUIList>& type) {
    type.Field("templateItem", &BaseUIList::templateItem)
        .Field("rebuildCanvasOnRefresh", &BaseUIList::rebuildCanvasOnRefresh)
        .Method("RefreshList", [](BaseUIList& list) { list.RefreshList(); });
}

void BaseUIList::OnCreate() {
    if (templateItem) templateItem->object().SetActive(false);
}

void BaseUIList::RefreshList() {
    // The exchange empties `items` first, so the list never holds entries that are being
    // destroyed.
    for (const auto& item : std::exchange(items, {})) {
        if (item) item->object().Destroy();
    }
}

void BaseUIList::OnRefreshed() {
    if (!rebuildCanvasOnRefresh) return;
    if (const auto rect = GetComponent<engine::RectTransform>()) rect->RebuildLayout();
}

namespace UI {

void UIGridBuilder::Describe(base::TypeBuilder<UIGridBuilder>& type) {
    type.Field("templateHorizontal", &UIGridBuilder::templateHorizontal).Field("limit", &UIGridBuilder::limit);
}

// Fills rows of `limit` places, the first with `startOffset` places already counted as taken. With
// limit 3, offset 1 and four items, the first row gets two and the second gets two. The copies
// come back in order for the caller to fill.
std::vector<base::Ref<engine::SceneObject>> UIGridBuilder::BuildGrid(const base::Ref<engine::SceneObject>& item,
                                                                     int count, int startOffset, int /*limitOffset*/) {
    templateHorizontal->object().SetActive(false);
    for (const auto& group : std::exchange(groups, {})) {
        if (group) group->object().Destroy();
    }
    // The loop puts copies under `groups.back()`, so a row must exist before it starts.
    CreateGroup();
    std::vector<base::Ref<engine::SceneObject>> copies;
    for (int i = 0; i < count; ++i) {
        const auto copy = engine::Instantiate(item, base::Ref<engine::SceneObject>(&groups.back()->object()));
        copy->setLocalScale(base::Vec3(1));
        copy->SetActive(true);
        copies.push_back(copy);
        if (++startOffset >= limit) {
            CreateGroup();
            startOffset = 0;
        }
    }
    return copies;
}

void UIGridBuilder::CreateGroup() {
    const auto row = engine::Instantiate(templateHorizontal, templateHorizontal->object().parent());
    row->object().setLocalScale(base::Vec3(1));
    row->object().SetActive(true);
    groups.push_back(row);
}

}  // namespace UI

void GridScaler::Describe(base::TypeBuilder<GridScaler>& type) {
    type.Field("relativeSize", &GridScaler::relativeSize)
        .Field("scaleOnWidth", &GridScaler::scaleOnWidth)
        .Field("refresh", &GridScaler::refresh)
        .Method("Scale", &GridScaler::Scale);
}

float GridScaler::CalculatePercentageDifference(float oldValue, float newValue) {
    return std::abs((oldValue - newValue) / oldValue) * 100;
}

// Records the sizes once, before Scale first overwrites them. Without a grid the flag stays unset,
// so a later call tries again.
void GridScaler::RecordSizes() {
    if (setSizes) return;
    const auto grid = GetComponent<engine::GridLayout>();
    if (!grid) return;
    cellSize = grid->cellSize;
    Spacing = grid->spacing;
    setSizes = true;
}

void GridScaler::Scale() {
    RecordSizes();
    const auto grid = GetComponent<engine::GridLayout>();
    if (!grid) return;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    const float heightRatio = height / relativeSize.y;
    // With `scaleOnWidth` the screen width cancels out below, leaving `relativeSize.x` times 0.45
    // times `diffFixed`. For a reference width of 1000 and a screen of 1200, `diffFixed` is 1.2,
    // the cell 540 wide and the spacing 28.8.
    const float widthFactor = scaleOnWidth ? relativeSize.x / width : heightRatio;
    const float diffFixed = CalculatePercentageDifference(relativeSize.x, width) / 100 + 1;
    base::LogInfo("diffFixed: {}", diffFixed);
    base::LogInfo("difw: {}  diffH {}", width, heightRatio);
    // Only the horizontal values change; the heights stay as the layout has them.
    grid->cellSize = {diffFixed * (widthFactor * width * 0.5f * 0.9f), grid->cellSize.y};
    grid->spacing = {diffFixed * (width * 0.5f * 0.04f), grid->spacing.y};
}

}  // namespace TavraSDK
