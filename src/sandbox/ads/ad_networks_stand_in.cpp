#include "sandbox/ads/ad_networks_stand_in.h"

namespace sandbox {

AdNetworksStandIn::AdNetworksStandIn(const SandboxSettings& /*settings*/) : StandIn("adNetworks") {
    // One object serves both interfaces, so it is provided once under each.
    sdk::Provide<IAdQuality>(this);
    sdk::Provide<IAdNetworkPrivacy>(this);
}

void AdNetworksStandIn::SetMolocoPrivacy(const MolocoPrivacy& privacy) {
    // An optional choice has three states. An unset one is recorded as null, which keeps "never
    // chosen" apart from an explicit false.
    const auto orNull = [](std::optional<bool> value) { return value ? base::Json(*value) : base::Json(); };
    Record("setMolocoPrivacy", {{"userConsent", orNull(privacy.userConsent)},
                                {"ageRestrictedUser", orNull(privacy.ageRestrictedUser)},
                                {"doNotSell", orNull(privacy.doNotSell)}});
}

void AdNetworksStandIn::SetAudienceNetworkDataProcessing(const std::vector<std::string>& options, int country,
                                                         int state) {
    Record("setAudienceNetworkDataProcessing", {{"options", options}, {"country", country}, {"state", state}});
}

void AdNetworksStandIn::SetBigoUserConsent(std::string_view regulation, bool granted) {
    Record("setBigoUserConsent", {{"regulation", regulation}, {"granted", granted}});
}

}  // namespace sandbox
