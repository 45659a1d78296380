/*
 * Builds the back-to-front list of showing widgets and finds the one that a press at a pixel
 * reaches. Each `Collect` method empties `_trees`, gathers root canvases and labels with their
 * projections, and ends in `Flatten`, which sorts the trees, walks them into `_entries` and puts
 * those in drawing order. The entries point at projections inside `_trees`, so that vector must
 * not change while they are in use.
 */
#include "engine/ui/widget_list.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"

namespace engine {

using base::Vec2;

namespace {

bool IsShowingRoot(const base::Ref<Canvas>& canvas, Canvas::Space space) {
    return canvas && canvas->space == space && canvas->isActiveAndEnabled() && canvas->isRoot();
}

/// Where the pixel lies in the widget's space, if that is within its rectangle.
std::optional<Vec2> PointWithin(const Widget& widget, const UiProjection& projection, Vec2 pixel) {
    const std::optional<Vec2> local = widget.PixelToLocal(projection, pixel);
    return local && widget.rect().Contains(*local) ? local : std::nullopt;
}

}  // namespace

bool WidgetList::Entry::IsUnmasked(Vec2 pixel) const {
    return std::ranges::all_of(context.masks(),
                               [&](const Widget* mask) { return PointWithin(*mask, *projection, pixel).has_value(); });
}

void WidgetList::CollectScreen() {
    _trees.clear();
    AddScreenTrees();
    Flatten();
}

void WidgetList::CollectWorld(const CameraView& view) {
    _trees.clear();
    AddWorldTrees(view, World::All);
    Flatten();
}

void WidgetList::CollectPlayersView(World world) {
    _trees.clear();
    // Without a main camera the list holds the screen canvases alone.
    if (const base::Ref<Camera> camera = Camera::main()) AddWorldTrees(camera->View(Screen::size()), world);
    AddScreenTrees();
    Flatten();
}

const WidgetList::Entry* WidgetList::Raycast(Vec2 pixel) const {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (!entry->context.takesPresses) continue;
        const std::optional<Vec2> point = PointWithin(*entry->widget, *entry->projection, pixel);
        // One projection serves for the widget and all its masks, because a context is only handed
        // down within one tree.
        if (point && entry->widget->Catches(*point) && entry->IsUnmasked(pixel)) return &*entry;
    }
    return nullptr;
}

void WidgetList::AddScreenTrees() {
    for (const base::Ref<Canvas>& canvas : UiSystem::current().canvases()) {
        if (!IsShowingRoot(canvas, Canvas::Space::Screen)) continue;
        // Distance 0 leaves the screen trees in the order of `canvases()`, as ties are settled by
        // the sequence.
        _trees.push_back(
            {&canvas->object(), UiProjection::OfScreen(Screen::size(), canvas->scaleFactor()), 0, _trees.size()});
    }
}

void WidgetList::AddWorldTrees(const CameraView& view, World world) {
    for (const base::Ref<Canvas>& canvas : UiSystem::current().canvases()) {
        if (IsShowingRoot(canvas, Canvas::Space::World) &&
            (world == World::All || canvas->GetComponent<CanvasRaycaster>())) {
            AddWorldTree(view, canvas->object(), canvas->faceCamera);
        }
    }
    if (world != World::All) return;
    for (const base::Ref<WorldLabel>& label : UiSystem::current().worldLabels()) {
        if (label && label->isActiveAndEnabled() && label->isRoot()) {
            AddWorldTree(view, label->object(), label->faceCamera);
        }
    }
}

void WidgetList::AddWorldTree(const CameraView& view, const SceneObject& root, bool faceCamera) {
    const float distance = glm::distance(view.position, root.position());
    // A NaN distance has no place in an ordering and would make the sort in `Flatten` undefined.
    if (!view.cullingMask.Contains(root.layer()) || std::isnan(distance)) return;
    _trees.push_back({&root, UiProjection::OfWorld(view, root, faceCamera), distance, _trees.size()});
}

void WidgetList::Flatten() {
    // The sequence numbers stand in for a stable sort, which would allocate.
    std::ranges::sort(_trees, {}, [](const Tree& tree) { return std::pair(-tree.distance, tree.sequence); });
    _entries.clear();
    // `_trees` is complete and sorted by now, which matters because `Add` keeps the addresses of
    // the projections in it.
    for (const Tree& tree : _trees) Add(*tree.root, {}, tree.projection);

    const auto order = [](const Entry& entry) {
        // False sorts before true, so a world widget of order 5 still lies behind a screen widget
        // of order 0. Within the world the sorting order outranks distance, which counts only
        // through the sequence.
        return std::tuple(entry.projection->isScreen(), entry.context.sortingOrder, entry.sequence);
    };
    if (!std::ranges::is_sorted(_entries, {}, order)) std::ranges::sort(_entries, {}, order);
}

// The context comes by value, so what a child changes reaches its descendants but not its
// siblings. A disabled canvas drops its whole subtree.
void WidgetList::Add(const SceneObject& object, WidgetContext context, const UiProjection& projection) {
    if (const Canvas* canvas = WidgetOn<Canvas>(object)) {
        if (!canvas->enabled()) return;
        canvas->Govern(context);
    }

    const size_t first = _entries.size();
    ForEachWidget(object, [&](Widget& widget) {
        widget.Influence(context);
        _entries.push_back({&widget, {}, &projection, static_cast<int>(_entries.size())});
    });
    // Filled in only after every widget on the object has had its influence, so a widget is also
    // affected by those that come after it on the same object.
    for (Entry& entry : std::span(_entries).subspan(first)) entry.context = context;

    for (int index = 0; index < object.childCount(); ++index) {
        const SceneObject& child = *object.GetChild(index);
        if (child.activeSelf()) Add(child, context, projection);
    }
}

}  // namespace engine
