/*
 * Ties a tutorial step to what the player does. A helper holds its step, has OnStarted and
 * OnCompleted as hooks for the step's two moments, and passes the step's message on through
 * UpdateUI. The resource helper leaves two choices to its subclasses: EventOf picks the inventory
 * event that matters, and Count decides what a moved amount does to the tally. GetPercentage turns
 * that tally into the bar's fraction.
 */
#pragma once

#include "gameplay/economy/resource.h"
#include "gameplay/onboarding/onboarding_step.h"

namespace QAL {

/// Beside a step: watches the player, and completes it.
class BaseOnboardingHelper : public engine::Component {
public:
    // A fraction, not a number out of a hundred. This default makes
    // UIOnboardingMessage::SetProgress return without touching the bar.
    virtual float GetPercentage() const { return UIOnboardingMessage::NO_PROGRESS; }
    void UpdateUI() { UpdateUI(step->uiMessage); }
    void UpdateUI(const std::string& text);

    base::Ref<OnboardingStep> step;

protected:
    BaseOnboardingHelper() = default;

    void OnCreate() override;
    virtual void OnStarted(base::Ref<engine::SceneObject> /*location*/) { UpdateUI(); }
    virtual void OnCompleted() {}
};

/// Counts one resource from the step's beginning. The count is not saved.
class OnboardingResourceHelper : public BaseOnboardingHelper {
public:
    static void Describe(base::TypeBuilder<OnboardingResourceHelper>& type);

    float GetPercentage() const override {
        // 3 collected of 4 required gives 0.75. Nothing caps it here, so 5 of 4 gives 1.25, and
        // amountRequired has to be above zero for the result to mean anything.
        return static_cast<float>(amountCollected) / static_cast<float>(amountRequired);
    }

    ResourceReference resource;
    double amountRequired = 1;
    base::Ref<engine::SceneObject> target;  ///< What the arrow points at. May be absent.
    double amountCollected = 0;

protected:
    virtual base::Event<const ResourceQuantity&>& EventOf(EntityResourceInventory& inventory) const = 0;
    virtual void Count(double amount) = 0;

private:
    void OnCreate() override;
    void OnStarted(base::Ref<engine::SceneObject> location) override;
    void OnResourceMoved(const ResourceQuantity& moved);
};

/// Its bar shows the progress before the last addition.
class OnboardingHelperCollectResources : public OnboardingResourceHelper {
    base::Event<const ResourceQuantity&>& EventOf(EntityResourceInventory& inventory) const override {
        return inventory.onItemAdded;
    }
    void Count(double amount) override;
};

// A deposit is noticed by the resource leaving the inventory, not by its reaching some place.
class OnboardingHelperDepositResources : public OnboardingResourceHelper {
    base::Event<const ResourceQuantity&>& EventOf(EntityResourceInventory& inventory) const override {
        return inventory.onItemRemoved;
    }
    void Count(double amount) override;
};

class OnboardingHelperMoveToTarget : public BaseOnboardingHelper {
public:
    static void Describe(base::TypeBuilder<OnboardingHelperMoveToTarget>& type);

    base::Ref<engine::SceneObject> target;
    float distanceTolerance = 2;

private:
    void OnStarted(base::Ref<engine::SceneObject> location) override;
};

}  // namespace QAL
