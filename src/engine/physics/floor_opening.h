#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A round hole in a level floor, with a shaft below it. It is centred on its object, which stands at the height of
/// the floor's surface, and follows that object's position and scale. One can be active at a time.
///
/// Bodies tip over the rim, and the shaft takes those that have sunk into it along. What is too large stays behind.
/// Below the shaft they fall freely: catch them there with a thick trigger that is as wide as the level.
class FloorOpening : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<FloorOpening>& type);

    /// The layers of the colliders that it opens.
    LayerMask floor = LayerMask::Of({"Floor"});
    float radius = 0.5f;  ///< At scale 1.
    float depth = 2;      ///< Of the shaft, at scale 1.
    /// Added to gravity for a body that is over the opening and fits through, so that a fast hole still gets it.
    float pull = 45;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace engine
