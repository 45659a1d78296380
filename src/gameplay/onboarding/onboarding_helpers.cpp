/*
 * Helps the player through an onboarding step by counting moved resources or waiting for arrival
 * at a place, and completes the step when that is reached. The base finds the step on its own
 * object and hooks up its start and completion; once started, the helpers can point an arrow at
 * their target.
 */
#include "gameplay/onboarding/onboarding_helpers.h"

#include "base/reflection/type_builder.h"
#include "framework/guidance/help_arrow.h"
#include "gameplay/character/base_player_character.h"

namespace QAL {

using base::Ref;
using engine::SceneObject;

void BaseOnboardingHelper::OnCreate() {
    step = GetComponent<OnboardingStep>();
    step->onStarted.Add(this, &BaseOnboardingHelper::OnStarted);
    step->onCompleted.Add(this, &BaseOnboardingHelper::OnCompleted);
}

void BaseOnboardingHelper::UpdateUI(const std::string& text) {
    if (step->isCompleted || !UIOnboardingMessage::instance) return;
    OnboardingStep::SetMessage(text);
    UIOnboardingMessage::instance->SetProgress(GetPercentage());
}

void OnboardingResourceHelper::Describe(base::TypeBuilder<OnboardingResourceHelper>& type) {
    using Self = OnboardingResourceHelper;
    type.Field("resource", &Self::resource).Field("amountRequired", &Self::amountRequired);
    type.Field("target", &Self::target);
}

void OnboardingResourceHelper::OnCreate() {
    // The base goes first because it sets `step`, which the handler added below reads. The player
    // may appear later, so the subscription waits.
    BaseOnboardingHelper::OnCreate();
    BasePlayerCharacter::DoWhenLocalPlayerExists(base::WhileAlive(this, [this] {
        EventOf(*BasePlayerCharacter::localPlayer->resourceInventory)
            .Add(this, &OnboardingResourceHelper::OnResourceMoved);
    }));
}

void OnboardingResourceHelper::OnStarted(Ref<SceneObject> /*location*/) {
    // Holds the step rather than the helper, and ends the arrow also when the step is gone.
    if (target) HelpArrow::Show(step->type, target, [step = step] { return !step || step->isCompleted; });
}

void OnboardingResourceHelper::OnResourceMoved(const ResourceQuantity& moved) {
    if (!step->isStarted || moved.reference != resource) return;
    Count(moved.amount());
    // Any excess counts too: with 10 required, moves of 4, 4 and 3 make 11 and complete the step
    // at the third.
    if (amountCollected >= amountRequired) step->Complete();
}

void OnboardingHelperCollectResources::Count(double amount) {
    UpdateUI();
    amountCollected += amount;
}

void OnboardingHelperDepositResources::Count(double amount) {
    amountCollected += amount;
    UpdateUI();
}

void OnboardingHelperMoveToTarget::Describe(base::TypeBuilder<OnboardingHelperMoveToTarget>& type) {
    type.Field("target", &OnboardingHelperMoveToTarget::target);
    type.Field("distanceTolerance", &OnboardingHelperMoveToTarget::distanceTolerance);
}

void OnboardingHelperMoveToTarget::OnStarted(Ref<SceneObject> /*location*/) {
    const auto isThere = [place = target, tolerance = distanceTolerance] {
        const auto player = BasePlayerCharacter::localPlayer;
        // False without a player, and still false at exactly the tolerance.
        return player && glm::distance(player->object().position(), place->position()) < tolerance;
    };
    // This class does not poll the distance itself: the arrow gets both the test and the action
    // that completes the step.
    HelpArrow::Show(step->type, target, isThere, std::nullopt, base::WhileAlive(this, [this] { step->Complete(); }));
}

}  // namespace QAL
