#pragma once

#include "engine/scene/component.h"

/// Keeps the place where treasure chests appear free: after each level's layout, and when the window changes shape,
/// it moves its object to the free place nearest the one that the scene gives it. Free means no food and no wall under
/// the chest, all of the chest in the menu camera's picture, and none of it under the menu's buttons and texts. A
/// chest that stands on the place already keeps it: the place moves once it has gone.
class TreasureSpotPlacer : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TreasureSpotPlacer>& type);

    /// Moves the place now, when a better one is found; false when none is free, and the place stays.
    bool Place();

    base::Vec2 footprint{0.32f, 0.24f};  ///< Half the ground that a chest takes, across and along, in metres.
    float height = 0.55f;                ///< Of a chest, in metres.
    float margin = 0.06f;                ///< Metres kept between a chest and the food.
    float searchRadius = 14;             ///< How far from its first place it may go, in metres.
    float step = 0.1f;                   ///< Between the places tried, in metres.
    /// The menu's widgets that lie over the play field; each counts with its active descendants.
    std::vector<base::Ref<engine::SceneObject>> keepClearOf;
    /// The strip at the bottom of the screen that the banner ad covers, in units of the menu's canvas.
    float bannerHeight = 170;

private:
    void OnCreate() override;
    /// At the end of a frame, once the interface has been laid out and no chest stands on the place.
    base::Routine PlaceWhenFree();
    void Request();

    base::Vec3 _preferred;
    bool _pending = false;
};
