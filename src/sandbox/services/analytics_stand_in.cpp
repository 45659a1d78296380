/*
 * Writes analytics calls to the journal and sends nothing anywhere else. Only the request for the
 * instance identifier gives something back, through a callback that runs later as the behaviour
 * says.
 */
#include "sandbox/services/analytics_stand_in.h"

namespace sandbox {

AnalyticsStandIn::AnalyticsStandIn(const SandboxSettings& settings)
    : StandIn("analytics"), _behaviour(settings.analytics) {
    sdk::Provide<IAnalytics>(this);
}

void AnalyticsStandIn::GetAppInstanceId(base::Action<std::string> received) {
    Record("getAppInstanceId");
    // A failure is reported as an empty identifier, since the callback has no other way to carry
    // an error. With the outcome Silent the callback is not run.
    Answer(
        _behaviour, [received] { received("test-app-instance"); }, [received] { received(""); });
}

void AnalyticsStandIn::LogEvent(std::string_view name, const sdk::EventParameters& parameters) {
    Record("logEvent", {{"name", name}, {"parameters", ToJson(parameters)}});
}

void AnalyticsStandIn::SetConsent(bool hasConsent) { Record("setConsent", {{"enabled", hasConsent}}); }

void AnalyticsStandIn::SetUserId(std::string_view userId) { Record("setUserId", {{"userId", userId}}); }

void AnalyticsStandIn::SetUserProperty(std::string_view name, std::string_view value) {
    Record("setUserProperty", {{"name", name}, {"value", value}});
}

void AnalyticsStandIn::SetSessionTimeoutDuration(int64_t seconds) {
    Record("setSessionTimeoutDuration", {{"seconds", seconds}});
}

}  // namespace sandbox
