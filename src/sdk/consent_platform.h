#pragma once

#include <string>

#include "base/event.h"
#include "sdk/slot.h"

namespace sdk {

/// Asks the player for legal consent and remembers the choices.
class IConsentPlatform {
public:
    /// Exactly one of the two is called for each request, on any thread.
    struct Listener {
        /// Takes {"consents": [{"templateId": text, "status": bool}], "shouldCollectConsent": bool}.
        base::Action<std::string> responseReceived;
        base::Action<std::string> responseFailed;
    };

    virtual ~IConsentPlatform() = default;

    /// Shows the question unless it has been answered before; then the stored choices are the answer.
    virtual void ShowFirstLayerIfNeeded(Listener listener, bool pausesGame, int popupLayout, bool forceDisplay) = 0;
    /// Shows the screen on which the player changes the choices.
    virtual void ShowSecondLayer(Listener listener, bool pausesGame) = 0;
};

}  // namespace sdk
