#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace QAL {

/// Base of every screen: switches a panel on and off, and plays "Show", "Hide" and "Idle" on the animator beside it.
/// Its own object stays active. screens/screen is the template to start from.
class UIBaseScreen : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIBaseScreen>& type);

    bool isVisible() const { return panel->activeSelf() && !isAnimatingClosed; }
    /// Reaches the buttons that were active when the screen was created.
    void EnableButtons(bool on = true);

    virtual void Show() { Open(); }
    /// `callback` runs at the end of the animation. This does not go through `Show()`.
    virtual void Show(base::Action<> callback);
    /// Switches the panel off at once. Without an animator it does nothing.
    virtual void Hide();
    /// Leaves the panel on until the end of the animation, and then runs `callback`.
    virtual void Hide(base::Action<> callback);
    virtual void HideInstant();

    // The events at the ends of the animations.
    virtual void OnHideAnimationFinished();
    virtual void OnShowAnimationFinished() { base::RunOnce(showCallback); }

    /// The screens that are enabled, in the order in which they became so.
    static inline std::vector<base::Ref<UIBaseScreen>> objects;

    base::Ref<engine::SceneObject> panel;
    bool startHidden = true;

protected:
    void OnCreate() override;
    void OnActivate() override { objects.emplace_back(this); }
    void OnDeactivate() override { std::erase(objects, this); }

    base::Ref<engine::Animator> anim;

private:
    void Open();
    void PlayFromStart(std::string_view state);

    std::vector<base::Ref<engine::Button>> _buttons;
    base::Action<> showCallback;
    base::Action<> hideCallback;
    bool isAnimatingClosed = false;
};

/// A screen that takes objects elsewhere in the scene with it.
class UIBaseScreenEx : public UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIBaseScreenEx>& type);

    using UIBaseScreen::Show;
    void Show() override;
    void OnHideAnimationFinished() override;

    std::vector<base::Ref<engine::SceneObject>> sceneObjects;         ///< On while the screen shows.
    std::vector<base::Ref<engine::SceneObject>> inverseSceneObjects;  ///< Off while the screen shows.

protected:
    void OnCreate() override;
};

}  // namespace QAL
