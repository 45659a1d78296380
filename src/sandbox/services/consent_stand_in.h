#pragma once

#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "sandbox/sandbox_settings.h"
#include "sdk/consent_platform.h"

namespace sandbox {

/// Asks one question for all services, and goes with the answer.
class ConsentDialog : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ConsentDialog>& type);

    void HoldGameTime() { _hold.emplace(); }
    void Answer(bool isAccepted);

    base::Event<bool> onAnswered;

private:
    std::optional<engine::Time::Hold> _hold;
};

/// Remembers the player's choice in the preferences. A preset answers in the player's place, and is not remembered.
class ConsentStandIn : public StandIn, public sdk::IConsentPlatform {
public:
    explicit ConsentStandIn(const SandboxSettings& settings);

    void ShowFirstLayerIfNeeded(Listener listener, bool pausesGame, int popupLayout, bool forceDisplay) override;
    void ShowSecondLayer(Listener listener, bool pausesGame) override;

private:
    void Request(const Listener& listener, bool pausesGame, bool asksAgain);
    void Ask(const Listener& listener, bool pausesGame);

    const SandboxSettings& _settings;
};

}  // namespace sandbox
