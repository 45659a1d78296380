/*
 * Opens the message box for a sign-in invitation and for the outcome of a confirmed request, with
 * what the buttons do passed along as callbacks.
 */
#include "rewards_ui/messages/confirmations.h"

#include "rewards/auth/player_api.h"
#include "rewards_ui/messages/tavra_ui_message.h"

namespace TavraSDK::UI {
namespace {

using Presets = TavraUIMessage::PresetMessageTypes;

void Hide(bool instant) {
    if (TavraUIMessage::instance) TavraUIMessage::instance->Hide(instant);
}

}  // namespace

void ShowSignInInvitation() {
    TavraUIMessage::ShowMessage(Presets::PLAY_GAMES_LOGIN, std::make_shared<PlayGamesLoginString>(),
                                [] { Auth::PlayerAPI::ShowUserAuth(); });
}

// ShowLoading is not called here, so a caller that wants the wait to be visible calls it first.
void AwaitConfirmedAction(WebRequests::WebCall call, base::Action<> onSuccess,
                          std::shared_ptr<MessageString> successText, bool instantHide) {
    call.Then(nullptr, [onSuccess, successText, instantHide](const WebRequests::WebResponse& answer) {
        if (!answer.success) {
            TavraUIMessage::ShowMessage(Presets::ERROR, std::make_shared<ErrorString>(answer.response),
                                        [instantHide] { Hide(instantHide); });
            return;
        }
        // The action runs before SUCCESS is shown, so a message that it opens itself is replaced
        // by SUCCESS in the same box.
        if (onSuccess) onSuccess();
        TavraUIMessage::ShowMessage(Presets::SUCCESS, successText, [instantHide] { Hide(instantHide); });
    });
}

}  // namespace TavraSDK::UI
