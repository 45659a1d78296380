#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {
class Button;
class Canvas;
class CanvasRaycaster;
}  // namespace engine

namespace TavraSDK {

/// One step of the dashboard tutorial: it lifts `target` above the darkening overlay, shows `instruction` in the text
/// box of its alignment, and, once over, starts `nextStep`. A step runs once per installation.
class OnboardingStep : public engine::Component {
public:
    static void Describe(base::TypeBuilder<OnboardingStep>& type);

    enum class TextBoxAlign { TOP, BOTTOM, MIDDLE };

    /// Always true here; a step that may not start yet is tried again after `RETRY_SECONDS`.
    virtual bool getCanStart() const { return true; }
    virtual bool getCanComplete() const { return true; }
    virtual void SetComplete();
    virtual void SetActive();

    /// The preference that keeps this step from running again: 1 once it has completed.
    std::string completedKey() const { return "TavraSDK.onboarding." + id + ".completed"; }
    bool isCompleted() const;

    static constexpr float RETRY_SECONDS = 5;
    /// The sorting order of a lifted target: above the overlay, and first to take presses.
    static constexpr int LIFTED_ORDER = 1000;

    std::string id;
    std::string instruction;
    base::Ref<engine::SceneObject> target;
    base::Ref<OnboardingStep> nextStep;
    TextBoxAlign textBoxAlign = TextBoxAlign::BOTTOM;
    engine::WiredEvent<> onStart;
    engine::WiredEvent<> onComplete;

    bool isActive = false;  ///< Set when the step starts and kept after it completes: `isCompleted` stops a rerun.
    bool alreadyHasCanvas = false;
    int prevLayer = 0;  ///< The sorting order that the target's own canvas had.
    base::Ref<engine::Canvas> localCanvas;
    base::Ref<engine::CanvasRaycaster> localRaycaster;
};

/// A step that ends when the player presses `targetButton`.
class OnBoardingStepButtonClick : public OnboardingStep {
public:
    static void Describe(base::TypeBuilder<OnBoardingStepButtonClick>& type);

    /// Only while the button can be pressed, and, for the step that opens the tutorial, while a press would reach it:
    /// a step on a hidden or covered button would hold the player behind the overlay.
    bool getCanStart() const override;
    void SetActive() override;
    void SetComplete() override;

    base::Ref<engine::Button> targetButton;

private:
    base::Subscription _click;
};

/// A step that ends by itself after `shownTime` seconds.
class OnBoardingTimed : public OnboardingStep {
public:
    static void Describe(base::TypeBuilder<OnBoardingTimed>& type);

    void SetActive() override;

    float shownTime = 3;
};

}  // namespace TavraSDK
