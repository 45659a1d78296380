/*
 * Runs the tutorial as a chain of steps. `SetActive` raises the target's canvas and opens the
 * overlay; `SetComplete` closes the overlay, starts the next step and puts the canvas back. The
 * derived steps add only what ends them, a click or a timer. They call the base `SetActive` first
 * and then read `isActive`, since the base may have put the start off.
 */
#include "rewards_ui/onboarding/onboarding_step.h"

#include "base/reflection/type_builder.h"
#include "device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_driver.h"
#include "rewards_ui/onboarding/onboarding_canvas.h"
#include "rewards_ui/onboarding/onboarding_manager.h"
#include "rewards_ui/screens/later.h"

namespace TavraSDK {
void OnboardingStep::Describe(base::TypeBuilder<OnboardingStep>& type) {
    type.Field("id", &OnboardingStep::id)
        .Field("instruction", &OnboardingStep::instruction)
        .Field("target", &OnboardingStep::target)
        .Field("nextStep", &OnboardingStep::nextStep)
        .Field("textBoxAlign", &OnboardingStep::textBoxAlign)
        .Field("onStart", &OnboardingStep::onStart)
        .Field("onComplete", &OnboardingStep::onComplete)
        .Method("SetActive", [](OnboardingStep& step) { step.SetActive(); })
        .Method("SetComplete", [](OnboardingStep& step) { step.SetComplete(); });
}

bool OnboardingStep::isCompleted() const { return device::Preferences::GetInt(completedKey(), 0) == 1; }

void OnboardingStep::SetActive() {
    if (isCompleted() || isActive) return;
    if (!getCanStart()) {
        // The retry calls the virtual method, so a derived step's own part also runs when the
        // start finally succeeds.
        UI::Later(
            *this, [this] { SetActive(); }, RETRY_SECONDS);
        return;
    }
    onBoardingManager::isOnboarding = true;
    // A canvas that the target already has is borrowed and its order remembered. Otherwise a
    // canvas and a raycaster are added for the length of the step, and `SetComplete` destroys
    // them.
    if (const auto own = target->GetComponent<engine::Canvas>()) {
        alreadyHasCanvas = true;
        localCanvas = own;
        prevLayer = own->sortingOrder;
    } else {
        alreadyHasCanvas = false;
        localCanvas = target->AddComponent<engine::Canvas>();
        localRaycaster = target->AddComponent<engine::CanvasRaycaster>();
    }
    onStart.Raise();
    localCanvas->overrideSorting = true;
    localCanvas->sortingOrder = LIFTED_ORDER;
    if (onBoardingCanvas::instance) onBoardingCanvas::instance->Show(*this);
    isActive = true;
}

void OnboardingStep::SetComplete() {
    if (!getCanComplete()) {
        UI::Later(
            *this, [this] { SetComplete(); }, RETRY_SECONDS);
        return;
    }
    // The overlay is closed before the next step starts, because that step opens it again with its
    // own text. In the other order, this call would close the new instruction.
    if (onBoardingCanvas::instance) onBoardingCanvas::instance->Hide(false);
    if (nextStep) nextStep->SetActive();
    onComplete.Raise();
    device::Preferences::SetInt(completedKey(), 1);
    if (alreadyHasCanvas) {
        if (localCanvas) localCanvas->sortingOrder = prevLayer;
    } else {
        if (localRaycaster) localRaycaster->DestroyComponent();
        if (localCanvas) localCanvas->DestroyComponent();
        localCanvas = nullptr;
        localRaycaster = nullptr;
    }
}

void OnBoardingStepButtonClick::Describe(base::TypeBuilder<OnBoardingStepButtonClick>& type) {
    type.Base<OnboardingStep>().Field("targetButton", &OnBoardingStepButtonClick::targetButton);
}

bool OnBoardingStepButtonClick::getCanStart() const {
    if (!targetButton || !targetButton->IsInteractable()) return false;
    // Once the tutorial runs, its own overlay covers the rest. Before, whatever lies over the button (the first
    // launch's dialog, a screen) goes first: the lifted button would stand on it and take its presses.
    if (onBoardingManager::isOnboarding) return true;
    return engine::UiDriver::CanTapAny([&](const engine::Button& live) { return &live == targetButton.get(); });
}

void OnBoardingStepButtonClick::SetActive() {
    const bool wasActive = isActive;
    OnboardingStep::SetActive();
    // Subscribes only on the call that really started the step. A repeated call, a postponed start
    // or a subscription still held would otherwise leave the click handled twice or too early.
    if (wasActive || !isActive || _click != base::Subscription::None) return;
    _click = targetButton->onClick.Add(this, [this] { SetComplete(); });
}

void OnBoardingStepButtonClick::SetComplete() {
    OnboardingStep::SetComplete();
    if (targetButton) targetButton->onClick.Remove(std::exchange(_click, base::Subscription::None));
}

void OnBoardingTimed::Describe(base::TypeBuilder<OnBoardingTimed>& type) {
    type.Base<OnboardingStep>().Field("shownTime", &OnBoardingTimed::shownTime);
}

void OnBoardingTimed::SetActive() {
    // Comparing the state before and after means that `shownTime` counts from the real start, not
    // from an attempt that was put off, and that a repeated call sets no second timer.
    const bool wasActive = isActive;
    OnboardingStep::SetActive();
    if (!wasActive && isActive)
        UI::Later(
            *this, [this] { SetComplete(); }, shownTime);
}

}  // namespace TavraSDK
