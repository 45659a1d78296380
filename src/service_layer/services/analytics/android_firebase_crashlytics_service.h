/*
 * Passes crash data on to the platform's crash reporter and keeps the link that switches
 * collection by consent. That link exists from OnInitialize to OnDeinitialize, while the
 * forwarding methods do not check for it.
 */
#pragma once

#include <optional>

#include "service_layer/services/analytics/collection_consent.h"
#include "service_layer/services/analytics/i_firebase_crashlytics_service.h"

namespace Tessel {

class AndroidFirebaseCrashlyticsService : public CoreService, public IFirebaseCrashlyticsService {
public:
    static void Describe(base::TypeBuilder<AndroidFirebaseCrashlyticsService>& type);

    void SetCustomKey(std::string_view key, const sdk::ICrashReporter::KeyValue& value) override {
        reporter().SetCustomKey(key, value);
    }
    void LogMessage(std::string_view message) override { reporter().LogMessage(message); }
    void SetUserId(std::string_view identifier) override { reporter().SetUserId(identifier); }
    void LogException(const std::exception& exception) override { reporter().LogException(exception); }
    // The consent link calls this too, so a value set by hand lasts until the next known legal
    // consent is applied.
    void SetCrashlyticsCollectionEnabled(bool enabled) override { reporter().SetCollectionEnabled(enabled); }

private:
    // The reporter is looked up at each call, so no reference to it is kept.
    static sdk::ICrashReporter& reporter() { return sdk::Get<sdk::ICrashReporter>(); }

    void OnInitialize() override;
    // Ends the subscription, so later consent changes no longer reach the reporter.
    void OnDeinitialize() override { _consent.reset(); }

    std::optional<CollectionConsent> _consent;
};

}  // namespace Tessel
