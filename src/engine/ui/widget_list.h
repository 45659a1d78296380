#pragma once

#include <span>
#include <vector>

#include "base/ref.h"
#include "engine/ui/ui_projection.h"
#include "engine/ui/widget_context.h"

namespace engine {

/// The widgets that are showing, from back to front. It is good until the scene changes, and keeps its memory.
class WidgetList {
public:
    struct Entry {
        Widget* widget = nullptr;
        WidgetContext context;
        const UiProjection* projection = nullptr;
        int sequence = 0;

        /// True when the pixel lies in all of the widget's masks.
        bool IsUnmasked(base::Vec2 pixel) const;
    };

    /// Which of the things in the world a list of the player's view holds.
    enum class World { All, ThoseTakingPresses };

    void CollectScreen();
    void CollectWorld(const CameraView& view);
    /// What the main camera sees, and the screen canvases in front of it.
    void CollectPlayersView(World world);

    std::span<const Entry> entries() const { return _entries; }
    /// The topmost entry that catches a press at this pixel, or null.
    const Entry* Raycast(base::Vec2 pixel) const;

private:
    struct Tree {
        const SceneObject* root = nullptr;
        UiProjection projection;
        float distance = 0;
        size_t sequence = 0;
    };

    void AddScreenTrees();
    void AddWorldTrees(const CameraView& view, World world);
    void AddWorldTree(const CameraView& view, const SceneObject& root, bool faceCamera);
    void Flatten();
    void Add(const SceneObject& object, WidgetContext context, const UiProjection& projection);

    std::vector<Tree> _trees;
    std::vector<Entry> _entries;
};

}  // namespace engine
