#pragma once

#include "base/math/color.h"
#include "framework/services/ad_variant.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
class UiImage;
}  // namespace engine
class Level;
class LevelDatabase;

/// One level on the map. Its first child may carry the tab's animator, and its second the image that is tinted once
/// the level has been passed.
class MapLevelNode : public engine::Component {
public:
    static void Describe(base::TypeBuilder<MapLevelNode>& type);

    /// `number` counts from 1. The food is a silhouette until the level has been passed.
    void NodeSetup(base::Shared<engine::Sprite> nodeSprite, const base::Shared<engine::Sprite>& foodSprite, int number);

    base::Ref<engine::UiImage> nodeImage;
    base::Ref<engine::UiImage> foodImage;
    base::Ref<engine::SceneObject> hiddenFoodImage;  ///< Carries the silhouette's image.
    base::Ref<engine::Label> levelNumber;
    base::Ref<engine::SceneObject> completedFoodTab;
};

/// The path of all levels. After a win it shows the step to the next one, and then returns the game to the menu.
class ScreenMapGraph : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<ScreenMapGraph>& type);

    /// From one level's node to the next.
    static constexpr float NODE_SPACING = 450;

    /// The lock of a food world.
    struct UnlockableAnimation {
        static void Describe(base::TypeBuilder<UnlockableAnimation>& type);

        base::Ref<engine::Animator> animator;  ///< With the state "UnlockAnim".
        int startIndex = 0;                    ///< Of the world's first level.
        base::Ref<engine::UiImage> levelScrollIcon;
    };

    using UIBaseScreen::Show;
    void Show() override;
    /// For when the saved level has just been advanced.
    void PlayLevelUnlockedAnimation();
    void SetStallsLocked();
    void ClearExisitingNodes();
    void Refresh();
    void OnGameReset();
    /// The node's sprite for the level at `index2`, when the current one is at `index1`.
    const base::Shared<engine::Sprite>& GetLevelSprite(int index1, int index2) const;
    bool ProgressionScreenActive() const { return panel->activeSelf(); }

    static inline base::Ref<ScreenMapGraph> instance;

    base::Ref<LevelDatabase> levelDatabase;
    base::Ref<engine::SceneObject> newNotification;
    base::Ref<MapLevelNode> levelNodeTemplate;
    base::Ref<engine::SceneObject> spawnParent;  ///< The scroll view's content.
    base::Shared<engine::Sprite> currNodeSpr;
    base::Shared<engine::Sprite> previousNodeSpr;
    base::Shared<engine::Sprite> futureNodeSpr;
    base::Color completeLevelColor;
    base::Ref<engine::SceneObject> currLevelBGObj;  ///< A template: what marks the current node.
    base::Ref<engine::UiImage> progressBG;
    base::Ref<engine::UiImage> progressFG;
    float absoStartPosY = 0;   ///< The content's local height at the second level.
    float barOffset = 0.055f;  ///< The bar's fill for each level.
    base::Ref<engine::SceneObject> backBTN;
    base::Ref<engine::SceneObject> innerNodeTemplate;  ///< Grows on the node that has just been reached.
    float sliderAnimationTime = 1;                     ///< From the start of that growth to the end of the fill.
    float scaleAnimationTIme = 0.5f;
    base::Ref<engine::SceneObject> endParticles;  ///< A template.
    base::Ref<engine::ScrollView> scroll;
    std::vector<UnlockableAnimation> lockAnimators;
    QAL::AdVariantReference i_Complete;
    base::Color cUnlocked;  ///< Of the icon of a world that has been reached.
    base::Color cLocked;

private:
    void OnCreate() override;
    void AddNode(const Level& level, int index, int current);
    void SetFill(float fill);
    /// `overlay` is absent when the current level has no node.
    base::Routine FillBar(base::Ref<engine::SceneObject> overlay);
    void ReturnToMenu();

    base::Ref<engine::SceneObject> nodeBackdrop;
    base::Ref<MapLevelNode> currentLVLNode;
    std::vector<base::Ref<MapLevelNode>> _nodes;
};
