/*
 * Declares the analytics service that keeps a journal of its calls instead of delivering them.
 */
#pragma once

#include "sandbox/sandbox_settings.h"
#include "sdk/analytics.h"

namespace sandbox {

class AnalyticsStandIn : public StandIn, public sdk::IAnalytics {
public:
    explicit AnalyticsStandIn(const SandboxSettings& settings);

    void GetAppInstanceId(base::Action<std::string> received) override;
    void LogEvent(std::string_view name, const sdk::EventParameters& parameters) override;
    void SetConsent(bool hasConsent) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetSessionTimeoutDuration(int64_t seconds) override;

private:
    // Refers to the `analytics` entry of the caller's settings and is read on each request, so
    // those settings must outlive this object.
    const Behaviour& _behaviour;
};

}  // namespace sandbox
