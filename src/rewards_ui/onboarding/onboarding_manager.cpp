/*
 * Decides when the dashboard tutorial and the one-time hints may appear. Both components listen
 * for player records and keep what has been shown in the device preferences. They meet in
 * `isOnboarding`: while it is true, a hint keeps polling instead of showing.
 */
#include "rewards_ui/onboarding/onboarding_manager.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "device/preferences.h"
#include "engine/scene/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_driver.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards_ui/dashboard/dashboard.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/screens/later.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK {

void onBoardingManager::Describe(base::TypeBuilder<onBoardingManager>& type) {
    type.Field("mandatory", &onBoardingManager::mandatory)
        .Method("StartOnboarding", &onBoardingManager::StartOnboarding)
        .Method("FinishOnbaording", [](onBoardingManager&) { FinishOnbaording(); });
}

bool onBoardingManager::completed() { return device::Preferences::GetInt(COMPLETED_KEY, 0) == 1; }

void onBoardingManager::OnCreate() {
    API::UserDataManager::ListenForData<User>(this, [this](bool, const base::Shared<User>& user) {
        // A record with a balance schedules its own start, so several may be pending at once. The
        // `completed` check in `StartOnboarding` turns away those that come after a successful
        // one.
        if (!user || user->balance <= 0) return;
        currentUserData = user;
        UI::Later(
            *this, [this] { StartOnboarding(); }, START_DELAY);
    });
}

void onBoardingManager::StartOnboarding() {
    const auto& box = UI::TavraUIMessage::instance;
    // A refusal here is not tried again by itself; the next record with a positive balance
    // schedules another attempt.
    if (completed() || Settings::TavraSettings::reviewMode || (box && box->isOpen()) || !UI::SignIn::hasTavraID()) {
        return;
    }
    const bool dashboardOpen = UI::TavraUIDashboard::instance && UI::TavraUIDashboard::instance->isOpen();
    const size_t first = dashboardOpen ? 1 : 0;
    if (first >= mandatory.size() || !mandatory[first]) {
        base::LogError("The dashboard tutorial has no first step {}", first);
        return;
    }
    base::LogInfo("starting onboarding");
    mandatory[first]->SetActive();
    // Written as soon as the first step has been asked to start, not when the tutorial ends, so
    // later records do not start it again.
    device::Preferences::SetInt(COMPLETED_KEY, 1);
}

void TavraUIOnboardPrompt::Describe(base::TypeBuilder<TavraUIOnboardPrompt>& type) {
    type.Field("id", &TavraUIOnboardPrompt::id)
        .Field("target", &TavraUIOnboardPrompt::target)
        .Field("shownTime", &TavraUIOnboardPrompt::shownTime)
        .Field("onboardingType", &TavraUIOnboardPrompt::onboardingType)
        .Method("Hide", &TavraUIOnboardPrompt::Hide);
}

bool TavraUIOnboardPrompt::hasShown() const { return device::Preferences::GetInt(shownKey(), 0) == 1; }

void TavraUIOnboardPrompt::OnCreate() {
    // Hidden before the check, so the hint stays out of sight whether or not it has been shown
    // before.
    target->SetActive(false);
    if (hasShown()) return;
    switch (onboardingType) {
        case TYPE::FIRST_EARN:
            API::UserDataManager::ListenForData<User>(this, [this](bool, const base::Shared<User>& user) {
                if (user) OnUser(*user);
            });
            break;
    }
}

void TavraUIOnboardPrompt::OnUser(const User& user) {
    // The first record only sets the baseline. With balances of 10, 10 and 15, the third starts
    // the hint. `_isWaiting` stops a further rise from starting a second routine while the first
    // still waits its turn.
    if (userBalance != NO_BALANCE && user.balance > userBalance && !hasShown() && !_isWaiting) {
        _isWaiting = true;
        Start(ShowInTurn());
    }
    userBalance = user.balance;
}

base::Routine TavraUIOnboardPrompt::ShowInTurn() {
    constexpr double LOOK_SECONDS = 0.25;  ///< Real seconds between looks: each measures the whole UI.
    while (!IsInView()) co_await engine::RealSeconds(LOOK_SECONDS);
    _isWaiting = false;
    target->SetActive(true);
    device::Preferences::SetInt(shownKey(), 1);
    UI::Later(
        *this, [this] { Hide(); }, static_cast<float>(shownTime));
}

bool TavraUIOnboardPrompt::IsInView() const {
    // The flag is tested first, which spares measuring the UI during the tutorial. A target
    // without a parent has no neighbouring buttons to judge by, so its hint keeps waiting.
    if (onBoardingManager::isOnboarding || !target->parent()) return false;
    const engine::SceneObject& beside = *target->parent();
    return engine::UiDriver::CanTapAny([&](const engine::Button& button) { return button.object().IsChildOf(beside); });
}

void TavraUIOnboardPrompt::Hide() {
    if (target) target->SetActive(false);
}

}  // namespace TavraSDK
