#pragma once

#include <memory>

#include "base/event.h"
#include "rewards/web/web_response.h"
#include "rewards_ui/messages/message_strings.h"

namespace TavraSDK::UI {

/// Invites a guest to sign in to a full account: the box's main button opens the sign-in screen.
void ShowSignInInvitation();

/// Waits in the message box's loading view for the answer of a confirmed action, then shows SUCCESS with
/// `successText`, after running `onSuccess`, or on a failure the ERROR preset with the server's message. Either
/// main button closes the box, at once when `instantHide`. The answer is awaited whatever happens to the caller.
void AwaitConfirmedAction(WebRequests::WebCall call, base::Action<> onSuccess,
                          std::shared_ptr<MessageString> successText, bool instantHide);

}  // namespace TavraSDK::UI
