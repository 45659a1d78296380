#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards_ui/onboarding/onboarding_step.h"

namespace TavraSDK {

/// Starts the dashboard tutorial, once per installation, 5 s after the first player record with a positive balance
/// reaches a player with a full platform account.
class onBoardingManager : public engine::Component {
public:
    static void Describe(base::TypeBuilder<onBoardingManager>& type);

    void StartOnboarding();
    /// Ends the tutorial's hold on the screens marked to stay closed during it; for the last step's `onComplete`.
    static void FinishOnbaording() { isOnboarding = false; }

    static bool completed();

    static constexpr std::string_view COMPLETED_KEY = "TavraSDK.onboarding.doneMandatory";
    static constexpr float START_DELAY = 5;

    /// True from the first step's start until `FinishOnbaording`.
    static inline bool isOnboarding = false;

    /// The first steps: index 0 while the dashboard is closed, 1 while it is open.
    std::vector<base::Ref<OnboardingStep>> mandatory;
    base::Shared<User> currentUserData;

protected:
    void OnCreate() override;
    void OnDispose() override { isOnboarding = false; }
};

/// A one-time hint: `target` shows for `shownTime` seconds the first time the player's balance rises. It waits its
/// turn: while the dashboard tutorial runs, or something covers the buttons beside it, it is not shown yet.
class TavraUIOnboardPrompt : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIOnboardPrompt>& type);

    enum class TYPE { FIRST_EARN };

    void Hide();

    std::string shownKey() const { return "TavraSDK.onboardingShown." + id; }
    bool hasShown() const;

    static constexpr double NO_BALANCE = -1;

    std::string id;
    base::Ref<engine::SceneObject> target;
    int shownTime = 5;
    double userBalance = NO_BALANCE;
    TYPE onboardingType = TYPE::FIRST_EARN;

protected:
    void OnCreate() override;

private:
    void OnUser(const User& user);
    base::Routine ShowInTurn();
    /// Whether the player can see the hint now: a press would reach a button beside `target`.
    bool IsInView() const;

    bool _isWaiting = false;
};

}  // namespace TavraSDK
