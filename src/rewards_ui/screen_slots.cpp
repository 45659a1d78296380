#include "rewards_ui/screen_slots.h"

#include "base/log.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards_ui/discord/discord_screen.h"
#include "rewards_ui/earn/earn_list.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/onboarding/onboarding_manager.h"
#include "rewards_ui/sign_in.h"
#include "rewards_ui/sign_in/tavra_ui_login.h"
#include "rewards_ui/text/smart_string.h"

namespace TavraSDK::UI {

void FillScreenSlots() {
    using Bridge::ScreenSlots;
    // Each looks the screen up when called: the scene that holds it may come and go.
    ScreenSlots::hideMessage = [] { TavraUIMessage::Close(); };
    ScreenSlots::showError = [](const base::Json& answer) {
        TavraUIMessage::ShowMessage(TavraUIMessage::PresetMessageTypes::ERROR, std::make_shared<ErrorString>(answer),
                                    [] { TavraUIMessage::Close(); });
    };
    // Widgets that come on only later still learn how the sign-in ended.
    SignIn::onFailedLogin.Add([] { SignIn::loginFailed = true; });
    SignIn::onLoggedIn.Add([] { SignIn::loginFailed = false; });
    ScreenSlots::closeScreens = [] {
        SmartString::keyValuePairs.clear();
        TavraSmartString::isInitialized = false;
        SignIn::loginFailed = false;
        TavraUIEarnList::currentData = nullptr;
        ScreenDiscordSignIn::wentToDiscord = false;
        onBoardingManager::isOnboarding = false;
    };
    ScreenSlots::showLogin = [] {
        if (!TavraUILogin::instance) return base::LogWarning("The rewards screen TavraUILogin is not available");
        TavraUILogin::instance->Show(false);
    };
}

}  // namespace TavraSDK::UI
