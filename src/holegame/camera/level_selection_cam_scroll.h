#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"
#include "holegame/levels/food_type.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The camera of the street of stalls: dragged along z, it snaps to the nearest world and tells about it.
class LevelSelectionCamScroll : public engine::Component {
public:
    static void Describe(base::TypeBuilder<LevelSelectionCamScroll>& type);

    struct LockedStallSetup {
        static void Describe(base::TypeBuilder<LockedStallSetup>& type);

        base::Ref<engine::SceneObject> unlockedStall;
        base::Ref<engine::SceneObject> lockedStall;
    };

    struct WorldMarker {
        static void Describe(base::TypeBuilder<WorldMarker>& type);

        std::string WorldName;
        base::Shared<engine::Sprite> primaryIcon;
        FoodType foodType = FoodType::BURGER;
        float zPos = 0;           ///< Of the camera, in front of this world.
        int startLevelIndex = 0;  ///< Of its first level.
        LockedStallSetup stall;
    };

    /// An empty one when there are none.
    WorldMarker FindNearestMarker() const;
    /// Shows which levels of the world in view have been passed, and whether it is open.
    void SetShaded();
    void SetCameraZ(float z);
    void SetWorldNameText(const std::string& text);
    void SetLockedStallUI(bool isLocked);

    float scrollSpeed = 20000;
    float snapSpeed = 10;
    base::Ref<engine::Label> worldNameCanvasTag;  ///< May be absent.
    base::Ref<engine::SceneObject> iconParent;    ///< Its children are images, one for each level of a world.
    base::Ref<engine::SceneObject> lockedUI;
    base::Ref<engine::SceneObject> unlockedUI;
    base::Ref<engine::Label> unlockAtText;
    base::Color lockedColour{0.5f, 0.5f, 0.5f, 1};
    std::vector<WorldMarker> cameraMakers;
    float minScrollZ = -31;
    float maxScrollZ = 41.56f;

private:
    void OnActivate() override;
    void OnDeactivate() override { isDragging = false; }
    void Tick() override;

    WorldMarker targetMarker;
    bool isDragging = false;
    base::Vec2 dragStartPosition;
    bool isPositionSet = false;
};
