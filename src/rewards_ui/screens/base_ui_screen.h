#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace TavraSDK {

/// Base of every full-screen view of the rewards screens: shows and hides a panel, with or without an animation, and
/// remembers when it last opened with one.
class BaseUIScreen : public engine::Component {
public:
    static void Describe(base::TypeBuilder<BaseUIScreen>& type);

    /// Opens the screen; `instant` skips the animation and leaves `lastOpenTime` as it was.
    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    bool isOpen() const { return panel && panel->activeSelf(); }

    /// Seconds of game time since the last animated opening.
    float timeElapsedSinceOpen() const;

    base::Ref<engine::SceneObject> panel;
    bool startHidden = false;
    bool hideIfOnboarding = false;
    /// Game time of the last animated opening.
    float lastOpenTime = 0;

protected:
    void OnCreate() override;
    /// Plays the opening; the base has none. An override activates the panel itself.
    virtual void ShowAnim() {}
    virtual void HideAnim() {}

    base::Ref<engine::Animator> anim;
};

/// A rewards screen whose animator plays "Show" and "Hide", the panel going off at the end of "Hide".
class AnimatedUIScreen : public BaseUIScreen {
public:
    static void Describe(base::TypeBuilder<AnimatedUIScreen>& type);

    /// The events at the ends of the animations.
    void OnShowAnimationFinished() {}
    void OnHideAnimationFinished();

protected:
    void ShowAnim() override;
    void HideAnim() override;

private:
    bool _closing = false;
};

}  // namespace TavraSDK
