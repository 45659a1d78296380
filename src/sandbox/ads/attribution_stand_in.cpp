/*
 * Acts as an attribution service that records what it is told and answers a start with success or
 * failure, as the settings choose. Initialize keeps the receiver that Start later answers, so it
 * has to run before that answer is due. Events, revenue and store calls end at the record.
 */
#include "sandbox/ads/attribution_stand_in.h"

namespace sandbox {

AttributionStandIn::AttributionStandIn(const SandboxSettings& settings) : StandIn("attribution"), _settings(settings) {
    sdk::Provide<IAttribution>(this);
}

void AttributionStandIn::Initialize(std::string_view /*devKey*/, std::string_view appId,
                                    base::Ref<sdk::IAttributionReceiver> receiver) {
    // The developer key is left out of the record.
    Record("initialize", {{"appId", appId}});
    _receiver = receiver;
}

void AttributionStandIn::Start() {
    Record("start");
    // Both answers look up the receiver when they run, not when Start is called. Without one the
    // answer is dropped, though the start stays recorded.
    const auto succeed = [this] {
        if (_receiver) _receiver->onConversionDataSuccess(_settings.attribution.conversionData);
    };
    const auto fail = [this] {
        if (_receiver) _receiver->onConversionDataFail("The test attribution was told to fail");
    };
    Answer(_settings.attribution.conversion, succeed, fail);
}

void AttributionStandIn::SendEvent(std::string_view name, const Values& values) {
    Record("sendEvent", {{"name", name}, {"values", TextsToJson(values)}});
}

void AttributionStandIn::LogAdRevenue(const AdRevenue& revenue) {
    Record("logAdRevenue", {{"monetizationNetwork", revenue.monetizationNetwork},
                            {"mediationNetwork", revenue.mediationNetwork},
                            {"revenue", revenue.revenue},
                            {"currency", revenue.currency},
                            {"parameters", TextsToJson(revenue.parameters)}});
}

void AttributionStandIn::AttributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                               const Values& parameters) {
    // Only noted: no store opens.
    Record("attributeAndOpenStore",
           {{"appId", appId}, {"campaign", campaign}, {"parameters", TextsToJson(parameters)}});
}

}  // namespace sandbox
