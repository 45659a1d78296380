/*
 * Opens and closes a panel and plays the matching animator states. Showing switches the panel on
 * before its animation starts. The finish handlers complete the work when the animation ends: they
 * run the stored callback once and, after hiding, switch the panel off. The extended screen
 * switches further scene objects around these same steps.
 */
#include "framework/ui/base_screen.h"

#include "base/reflection/type_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace QAL {
namespace {

void SetAllActive(const std::vector<base::Ref<engine::SceneObject>>& objects, bool active) {
    // Each entry must be set, since none is tested.
    for (const auto& object : objects) object->SetActive(active);
}

}  // namespace

void UIBaseScreen::Describe(base::TypeBuilder<UIBaseScreen>& type) {
    type.Field("panel", &UIBaseScreen::panel).Field("startHidden", &UIBaseScreen::startHidden);
    type.Method("Show", [](UIBaseScreen& screen) { screen.Show(); });
    type.Method("Hide", [](UIBaseScreen& screen) { screen.Hide(); });
    // Passing `nullptr` selects the overload that waits for the animation, with no callback to run
    // afterwards.
    type.Method("HideAnimated", [](UIBaseScreen& screen) { screen.Hide(nullptr); });
    type.Method("HideInstant", &UIBaseScreen::HideInstant).Method("EnableButtons", &UIBaseScreen::EnableButtons);
    type.Method("OnShowAnimationFinished", &UIBaseScreen::OnShowAnimationFinished);
    type.Method("OnHideAnimationFinished", &UIBaseScreen::OnHideAnimationFinished);
}

void UIBaseScreen::OnCreate() {
    anim = GetComponent<engine::Animator>();
    _buttons = GetComponentsInChildren<engine::Button>();
    panel->SetActive(!startHidden);
    if (!startHidden) PlayFromStart("Show");
}

void UIBaseScreen::EnableButtons(bool on) {
    for (const auto& button : _buttons) {
        if (button) button->interactable = on;
    }
}

void UIBaseScreen::Show(base::Action<> callback) {
    // Stored before the animation starts, so it is in place when the end event arrives. It
    // replaces a callback still waiting from an earlier call.
    showCallback = std::move(callback);
    Open();
}

void UIBaseScreen::Hide() {
    if (!anim) return;
    isAnimatingClosed = true;
    PlayFromStart("Hide");
    panel->SetActive(false);
}

void UIBaseScreen::Hide(base::Action<> callback) {
    hideCallback = std::move(callback);
    if (!anim) return;
    isAnimatingClosed = true;
    PlayFromStart("Hide");
}

void UIBaseScreen::HideInstant() {
    PlayFromStart("Idle");
    panel->SetActive(false);
}

void UIBaseScreen::OnHideAnimationFinished() {
    isAnimatingClosed = false;
    panel->SetActive(false);
    // Runs last, so the callback finds the panel already off and may show the screen again.
    base::RunOnce(hideCallback);
}

void UIBaseScreen::Open() {
    panel->SetActive(true);
    PlayFromStart("Show");
}

void UIBaseScreen::PlayFromStart(std::string_view state) {
    // A screen without an animator passes through here with no effect, so showing it only switches
    // the panel.
    if (anim) anim->Play(state, 0, 0.0f);
}

void UIBaseScreenEx::Describe(base::TypeBuilder<UIBaseScreenEx>& type) {
    type.Base<UIBaseScreen>();
    type.Field("sceneObjects", &UIBaseScreenEx::sceneObjects);
    type.Field("inverseSceneObjects", &UIBaseScreenEx::inverseSceneObjects);
}

void UIBaseScreenEx::OnCreate() {
    SetAllActive(sceneObjects, !startHidden);
    UIBaseScreen::OnCreate();
}

void UIBaseScreenEx::Show() {
    SetAllActive(sceneObjects, true);
    SetAllActive(inverseSceneObjects, false);
    UIBaseScreen::Show();
}

// The scene objects change back here, at the end of the animation, and not when `Hide` is called.
// They switch before the base runs the hide callback, which therefore sees the scene already
// restored.
void UIBaseScreenEx::OnHideAnimationFinished() {
    SetAllActive(sceneObjects, false);
    SetAllActive(inverseSceneObjects, true);
    UIBaseScreen::OnHideAnimationFinished();
}

}  // namespace QAL
