#pragma once

#include <vector>

#include "rewards_ui/onboarding/onboarding_step.h"
#include "rewards_ui/screens/base_ui_screen.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace TavraSDK {

/// The darkening overlay of the dashboard tutorial, with one text box for each alignment of a step's instruction.
class onBoardingCanvas : public AnimatedUIScreen {
public:
    static void Describe(base::TypeBuilder<onBoardingCanvas>& type);

    /// One text box: the bubble in `setup`, its label and its animator ("Show", "Hide", "Idle").
    struct TavvyTextAlign {
        static void Describe(base::TypeBuilder<TavvyTextAlign>& type);

        void Show();
        void Hide();
        void Idle();

        OnboardingStep::TextBoxAlign alignment = OnboardingStep::TextBoxAlign::BOTTOM;
        base::Ref<engine::Label> textBox;
        base::Ref<engine::SceneObject> setup;
        base::Ref<engine::Animator> anim;
    };

    using AnimatedUIScreen::Show;
    /// Opens the overlay with the step's instruction in the text box of its alignment.
    void Show(OnboardingStep& step);
    /// A tap on a text box does what its instruction asks, as a tap on the step's button does.
    void OnClickText();

    static inline base::Ref<onBoardingCanvas> instance;

    std::vector<TavvyTextAlign> alignments;
    /// The text box shown last; -1 for none.
    int current = -1;
    /// The step whose instruction shows.
    base::Ref<OnboardingStep> shownStep;

protected:
    void OnCreate() override;
};

}  // namespace TavraSDK
