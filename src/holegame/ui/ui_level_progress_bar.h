#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class RectTransform;
class Slider;
class UiImage;
}  // namespace engine

/// How much of the level has been swallowed, and the best so far. It must be created before the hole, so that it hears
/// of a swallow before the hole has counted it, and the last object's win wipes the best mark after this has set it.
class UILevelProgressBar : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UILevelProgressBar>& type);

    void OnReset();
    void OnProgress();
    /// Puts the mark at a share from 0 to 1.
    void SetBestScore(float p);
    /// A preview of the best mark.
    void sdfsdf();

    base::Ref<engine::Label> progressNumber;
    base::Ref<engine::Label> leftNumber;   ///< This level's.
    base::Ref<engine::Label> rightNumber;  ///< The next level's.
    base::Ref<engine::Label> attemptCount;
    base::Ref<engine::Label> foodItem;
    base::Ref<engine::SceneObject> currentProgressHandle;
    base::Ref<engine::RectTransform> bestProgressHandle;  ///< With a label below it.
    base::Ref<engine::UiImage> silhouetteFoodIconFill;

private:
    void OnCreate() override;
    void OnActivate() override;
    void ShowLevelNumbers();

    base::Ref<engine::Slider> slider;
};
