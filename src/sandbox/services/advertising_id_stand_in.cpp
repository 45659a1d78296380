/*
 * Answers requests for the advertising identifier from the settings, with the outcome and delay of
 * `fetch`.
 */
#include "sandbox/services/advertising_id_stand_in.h"

namespace sandbox {
namespace {

/// What a phone reports in place of the identifier while tracking is limited.
constexpr const char* ZEROED_ID = "00000000-0000-0000-0000-000000000000";

}  // namespace

AdvertisingIdStandIn::AdvertisingIdStandIn(const SandboxSettings& settings)
    : StandIn("advertisingId"), _settings(settings.advertisingId) {
    sdk::Provide<IAdvertisingId>(this);
}

void AdvertisingIdStandIn::FetchAdvertisingIdInfo(base::Action<sdk::AdvertisingIdAnswer> received) {
    Record("fetchAdvertisingIdInfo");
    // The limit is fixed when the call is made, whereas the identifier is read when the answer
    // runs. A change of `id` during the delay therefore still counts, and a change of
    // `limitAdTracking` does not.
    const bool isLimited = _settings.limitAdTracking;
    Answer(
        _settings.fetch,
        [this, received, isLimited] {
            received({.isLimitAdTrackingEnabled = isLimited, .id = isLimited ? ZEROED_ID : _settings.id});
        },
        [received] { received({.errorMessage = "The test advertising identifier was told to fail"}); });
}

}  // namespace sandbox
