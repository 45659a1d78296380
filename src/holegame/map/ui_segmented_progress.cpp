/*
 * Builds a row of node and spacer copies from two hidden templates and marks the first nodes as
 * completed. `MakeSegments` destroys the old row and makes a new one, so `SetCompletedSegments`
 * has to be called again after each rebuild.
 */
#include "holegame/map/ui_segmented_progress.h"

#include "base/reflection/type_builder.h"

void UISegmentedProgress::Describe(base::TypeBuilder<UISegmentedProgress>& type) {
    type.Field("segmentNode", &UISegmentedProgress::segmentNode);
    type.Field("segmentSpacer", &UISegmentedProgress::segmentSpacer);
    type.Field("numSegments", &UISegmentedProgress::numSegments);
    type.Method("SetSegmentCount", &UISegmentedProgress::SetSegmentCount);
    type.Method("SetCompletedSegments", &UISegmentedProgress::SetCompletedSegments);
    type.Method("MakeSegments", &UISegmentedProgress::MakeSegments);
}

void UISegmentedProgress::OnCreate() {
    segmentNode->SetActive(false);
    segmentSpacer->SetActive(false);
}

void UISegmentedProgress::SetSegmentCount(int count) {
    numSegments = count;
    MakeSegments();
}

void UISegmentedProgress::SetCompletedSegments(int count) {
    // With 4 nodes, a count of 2 marks indices 0 and 1; a count above 4 marks all, and 0 none.
    for (int index = 0; const auto& node : nodes) node->Find("Completed")->SetActive(index++ < count);
}

void UISegmentedProgress::MakeSegments() {
    for (const auto& segment : std::exchange(spawnedSegments, {})) segment->Destroy();
    nodes = {Spawn(segmentNode)};
    // A count of 3 gives node, spacer, node, spacer, node.
    for (int index = 1; index < numSegments; ++index) {
        Spawn(segmentSpacer);
        nodes.push_back(Spawn(segmentNode));
    }
}

base::Ref<engine::SceneObject> UISegmentedProgress::Spawn(base::Ref<engine::SceneObject> original) {
    const auto copy = spawnedSegments.emplace_back(Instantiate(original, segmentNode->parent()));
    // The template was made inactive in `OnCreate`, so its copy has to be switched on.
    copy->SetActive(true);
    return copy;
}
