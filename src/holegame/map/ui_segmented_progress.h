#pragma once

#include "engine/scene/component.h"

/// A row of nodes with spacers between them. Each node has a child "Completed".
class UISegmentedProgress : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UISegmentedProgress>& type);

    void SetSegmentCount(int count);
    void SetCompletedSegments(int count);
    /// Builds the row anew, with at least one node.
    void MakeSegments();

    // The templates, which stand where the row goes.
    base::Ref<engine::SceneObject> segmentNode;
    base::Ref<engine::SceneObject> segmentSpacer;
    int numSegments = 4;

private:
    void OnCreate() override;
    base::Ref<engine::SceneObject> Spawn(base::Ref<engine::SceneObject> original);

    std::vector<base::Ref<engine::SceneObject>> spawnedSegments;
    std::vector<base::Ref<engine::SceneObject>> nodes;
};
