/*
 * Presents the current tutorial step: the box used last is hidden, then a box whose alignment
 * matches the step's gets the instruction and plays its animation. The step is kept as well, so
 * that a tap on the text can be passed on to its button. Creation publishes `instance`, through
 * which the steps reach the overlay.
 */
#include "rewards_ui/onboarding/onboarding_canvas.h"

#include "base/reflection/type_builder.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace TavraSDK {

void onBoardingCanvas::TavvyTextAlign::Describe(base::TypeBuilder<TavvyTextAlign>& type) {
    type.Field("alignment", &TavvyTextAlign::alignment)
        .Field("textBox", &TavvyTextAlign::textBox)
        .Field("setup", &TavvyTextAlign::setup)
        .Field("anim", &TavvyTextAlign::anim);
}

void onBoardingCanvas::TavvyTextAlign::Show() {
    if (setup) setup->SetActive(true);
    if (!anim) return;
    anim->setSpeed(1);
    anim->Play("Show");
}

void onBoardingCanvas::TavvyTextAlign::Hide() {
    if (setup) setup->SetActive(false);
    if (anim) anim->Play("Hide");
}

void onBoardingCanvas::TavvyTextAlign::Idle() {
    if (setup) setup->SetActive(false);
    if (anim) anim->Play("Idle");
}

void onBoardingCanvas::Describe(base::TypeBuilder<onBoardingCanvas>& type) {
    type.Base<AnimatedUIScreen>()
        .Field("alignments", &onBoardingCanvas::alignments)
        .Method("OnClickText", &onBoardingCanvas::OnClickText);
}

void onBoardingCanvas::OnCreate() {
    instance = this;
    AnimatedUIScreen::OnCreate();
    for (TavvyTextAlign& box : alignments) box.Idle();
}

void onBoardingCanvas::Show(OnboardingStep& step) {
    Show(false);
    shownStep = &step;
    // Hiding comes before the search, because two steps in a row may use the same box, and hiding
    // it afterwards would switch off the new instruction.
    if (current >= 0) alignments[current].Hide();
    for (int index = 0; index < static_cast<int>(alignments.size()); ++index) {
        TavvyTextAlign& box = alignments[index];
        if (box.alignment != step.textBoxAlign) continue;
        if (box.textBox) box.textBox->text = step.instruction;
        box.Show();
        current = index;
    }
}

void onBoardingCanvas::OnClickText() {
    // The cast gives null for a step of another kind, such as a timed one, so a tap on its text
    // does nothing.
    const auto* step = dynamic_cast<OnBoardingStepButtonClick*>(shownStep.get());
    if (step && step->targetButton && isOpen()) step->targetButton->Click();
}

}  // namespace TavraSDK
