#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// Shows its first child, an arrow along its negative x axis, when nothing has been swallowed for a while, and points
/// it at the nearest object that the last search found.
class ArrowSearcher : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ArrowSearcher>& type);

    void OnReset();
    void FindNearestPiece();

    float minTimeTillArrowSpawn = 6;
    engine::LayerMask collectLayer;
    float minVisibleDistance = 1.5f;  ///< Kept for tuning; the arrow shows at any distance.
    base::Ref<engine::SceneObject> target;

private:
    void OnFirstFrame() override;
    void Tick() override;
    void LateTick() override;

    float timeSinceLastObjectCollected = 0;
    base::Ref<engine::SceneObject> arrow;
};
