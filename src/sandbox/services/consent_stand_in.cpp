/*
 * Plays the consent platform: it answers with a preset, with the choice stored earlier, or by
 * showing a dialog. Both Show methods journal the call and go through Request, which picks one of
 * the three once the platform's delay is over. Ask connects the dialog to the listener and stores
 * the choice. Whatever the source, the listener gets the JSON text that Response builds.
 */
#include "sandbox/services/consent_stand_in.h"

#include "base/reflection/type_builder.h"
#include "device/preferences.h"
#include "engine/assets/assets.h"

namespace sandbox {
namespace {

using device::Preferences;

// Holds 1 for accepted and 0 for denied. A missing key means that the player has not answered yet.
constexpr std::string_view CHOICE_KEY = "sandbox.consent";
/// Attribution, mediation, the audience network, analytics and the social SDK.
constexpr std::array TEMPLATE_IDS{"Xb2yTV__v", "2bvixB149", "pv8Vncts1yrR_x", "42vRvlulK96R-F", "ppl0JFD_a"};

// Gives all the templates the same status, because the dialog asks a single question. An
// acceptance yields five entries with the status true.
std::string Response(bool isAccepted) {
    base::Json consents = base::Json::array();
    for (const char* id : TEMPLATE_IDS) consents.push_back({{"templateId", id}, {"status", isAccepted}});
    return base::Json{{"consents", consents}, {"shouldCollectConsent", false}}.dump();
}

}  // namespace

void ConsentDialog::Describe(base::TypeBuilder<ConsentDialog>& type) { type.Method("Answer", &ConsentDialog::Answer); }

void ConsentDialog::Answer(bool isAccepted) {
    object().Destroy();
    // The event is moved out before it is raised, so a second Answer finds no listeners and the
    // choice is reported once.
    std::exchange(onAnswered, {}).Raise(isAccepted);
}

ConsentStandIn::ConsentStandIn(const SandboxSettings& settings) : StandIn("consent"), _settings(settings) {
    sdk::Provide<sdk::IConsentPlatform>(this);
}

void ConsentStandIn::ShowFirstLayerIfNeeded(Listener listener, bool pausesGame, int popupLayout, bool forceDisplay) {
    Record("ShowFirstLayerIfNeeded",
           {{"pausesGame", pausesGame}, {"popupLayout", popupLayout}, {"forceDisplay", forceDisplay}});
    Request(listener, pausesGame, forceDisplay);
}

void ConsentStandIn::ShowSecondLayer(Listener listener, bool pausesGame) {
    Record("ShowSecondLayer", {{"pausesGame", pausesGame}});
    Request(listener, pausesGame, true);
}

void ConsentStandIn::Request(const Listener& listener, bool pausesGame, bool asksAgain) {
    // Runs after Answer's delay, so it holds a copy of the listener rather than the caller's
    // reference. The preset and the stored choice are looked up at that later moment.
    const auto answer = [=, this] {
        // A preset comes before everything else, even a forced display. With Deny, ShowSecondLayer
        // reports false for each template and shows no dialog.
        if (_settings.consent != ConsentPreset::Ask) {
            listener.responseReceived(Response(_settings.consent == ConsentPreset::Accept));
        } else if (asksAgain || !Preferences::HasKey(CHOICE_KEY)) {
            Ask(listener, pausesGame);
        } else {
            listener.responseReceived(Response(Preferences::GetInt(CHOICE_KEY) == 1));
        }
    };
    Answer(_settings.consentPlatform, answer,
           [listener] { listener.responseFailed("The consent platform cannot be reached"); });
}

void ConsentStandIn::Ask(const Listener& listener, bool pausesGame) {
    const auto screen = engine::Instantiate(engine::Assets::LoadTemplate("screens/sandbox/consent"));
    screen->MarkPersistent();
    const auto dialog = screen->GetComponent<ConsentDialog>();
    // The hold is a member of the dialog, so it lasts no longer than the dialog does.
    if (pausesGame) dialog->HoldGameTime();
    dialog->onAnswered.Add(this, [listener](bool isAccepted) {
        // Stored before the listener hears of it, so a request that the listener makes in turn
        // already finds the choice.
        Preferences::SetInt(CHOICE_KEY, isAccepted ? 1 : 0);
        listener.responseReceived(Response(isAccepted));
    });
}

}  // namespace sandbox
