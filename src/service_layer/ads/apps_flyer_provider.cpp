/*
 * Starts the attribution SDK once consent or a remote opt-out switch allows it, and turns its
 * conversion answer into analytics properties and a stored preference. Initialize registers this
 * object as receiver; the start itself comes from there, from a remote-config fetch or from
 * SetCustomUserId, whichever first finds its conditions met. After the start, an answer, a failure
 * or the time-out ends in FinishConversion, which notifies listeners and then anonymizes the user
 * if consent is missing. SetConsent only stores a flag, so it has to come before these calls to
 * affect them.
 */
#include "service_layer/ads/apps_flyer_provider.h"

#include "base/log.h"
#include "device/preferences.h"
#include "sdk/mediation.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/i_push_messaging_service.h"
#include "service_layer/ads/jx_core_modules.h"
#include "service_layer/ads/zevov.h"
#include "service_layer/core/core.h"
#include "service_layer/services/analytics/i_firebase_service.h"
#include "service_layer/services/remote_config/i_firebase_remote_config_service.h"

namespace Stavin::Jaxvale {
namespace {

using base::Json;
using base::LogInfo;
using Tessel::Core;

constexpr double CONVERSION_TIMEOUT_SECONDS = 10;

sdk::IAttribution& Attribution() { return sdk::Get<sdk::IAttribution>(); }

void SetUserProperty(std::string_view name, std::string_view value) {
    if (const auto analytics = AnalyticsService()) analytics->SetUserPropertyString(name, value);
}

/// Throws when a value has the wrong type.
void RecordAdSource(const Json& data) {
    // A key that holds null counts as missing.
    const auto has = [&](const char* key) { return data.contains(key) && !data[key].is_null(); };
    if (has("af_status")) {
        // "Non-organic" with a media source gives that source; without one, or with another
        // status, the result is "organic".
        const bool isPaid = data["af_status"].get<std::string>() == "Non-organic" && has("media_source");
        const std::string source = isPaid ? data["media_source"].get<std::string>() : "organic";
        SetUserProperty("ad_network", source);
        device::Preferences::SetString(AD_SOURCE_KEY, source);
    }
    if (has("campaign")) {
        const Json& campaign = data["campaign"];
        // A campaign that is not a string, such as a number, is turned into text instead of
        // throwing.
        SetUserProperty("campaign", campaign.is_string() ? campaign.get<std::string>() : base::ToText(campaign));
    }
}

// Errors are logged and swallowed here, so missing metadata cannot stop the start or the
// initialization event that calls this.
void SendAdditionalData() {
    try {
        const auto modules = JXCoreModules::Modules();
        const auto version = [&](const std::string& module) {
            const std::string* text = modules.Find(module);
            // Keeps what precedes the slash: "1.2.0/abc" gives "1.2.0". Without a slash the whole
            // text stays, and an unknown module gives an empty string.
            return text ? text->substr(0, text->find('/')) : "";
        };
        const std::string purchases = version("inapp_purchases");
        Attribution().SetAdditionalData(
            {{"zevov", fmt::format("{} {}", ZEVOV_VERSION, ZEVOV::providerTag)},
             {"iap", purchases + "," + purchases + "," + version("inapp_purchases_android_gp")},
             {"cp", version("rezururida_cross_promotion") + "," + version("cross_promo_wnel")},
             {"ads", version("advertisements")},
             {"med", sdk::Get<sdk::IMediation>().PluginVersion()}});
    } catch (const std::exception& error) {
        base::LogError("AppsFlyerProvider :: SendAdditionalData Problem with ");
        base::LogError("Error while sending AppsFlyer Additional Metadata.\n{}", error.what());
    }
}

void LogCallback(std::string_view name, const std::string& argument) {
    LogInfo("AppsFlyerProvider :: {} :: {}", name, argument);
}

}  // namespace

void AppsFlyerProvider::Initialize(std::string_view appId, std::string_view devKey) {
    LogInfo("START APPS FLYER INITIALIZE ");
    _useCustomUserId = IsOnInAnyCase(ZEVOV::GetLocalParameter("USE_CUSTOM_USER_ID"));
    Attribution().Initialize(devKey, appId, this);
    // With custom identifiers the start is left to SetCustomUserId, because the identifier has to
    // be set first.
    if (!_useCustomUserId && ConsentAllowToStart()) StartAppsFlyer();
    // Without consent, the opt-out switch may still arrive with a later fetch, so each one tries
    // again.
    if (const auto remote = RemoteConfigService(); remote && !_hasConsent) {
        remote->RemoteConfigLoadingSucceeded.Add(this, [this] { GetConfiguration(); });
    }
    LogInfo("END APPS FLYER INITIALIZE ");
}

// Consent decides first. Otherwise the switch does, and when the configuration lacks the key the
// last value read stays in force.
bool AppsFlyerProvider::ConsentAllowToStart() {
    if (_hasConsent) return true;
    const auto remote = RemoteConfigService();
    if (const std::string* optOut = remote ? remote->RemoteConfig().Find("AF_JX_ONE_TIME_OPT_OUT") : nullptr) {
        _isOneTimeOptOut = IsOnInAnyCase(*optOut);
    }
    return _isOneTimeOptOut;
}

void AppsFlyerProvider::GetConfiguration() {
    // Fetches can repeat, but the SDK is started only once.
    if (_sdkStarted || !ConsentAllowToStart()) return;
    if (!_useCustomUserId) {
        StartAppsFlyer();
    } else if (_customUserId) {
        // The identifier came before the start was allowed. Passing it again also starts the SDK;
        // if none has come yet, its later arrival will.
        SetCustomUserId(*_customUserId);
    }
}

void AppsFlyerProvider::SetCustomUserId(const std::string& customerId) {
    LogInfo("AppsFlyerProvider :: SetCustomUserId=>{}", customerId);
    // Kept for GetConfiguration, in case the start is not allowed yet.
    _customUserId = customerId;
    Attribution().SetCustomerUserId(customerId);
    if (_useCustomUserId && !_sdkStarted && ConsentAllowToStart()) StartAppsFlyer();
}

void AppsFlyerProvider::StartAppsFlyer() {
    const auto analytics = AnalyticsService();
    // Without custom identifiers, the analytics instance identifier, if there is one, serves as
    // the customer's.
    if (!_useCustomUserId && analytics && !analytics->AppInstanceId().empty()) {
        Attribution().SetCustomerUserId(analytics->AppInstanceId());
    }
    LogInfo("AppsFlyerProvider :: StartAppsFlyer");
    Attribution().Start();
    Attribution().StartAdRevenue();
    _sdkStarted = true;

    // Guarantees that those waiting for conversion data get an end. A later answer is still
    // processed and raises the event again.
    Start(AfterRealSeconds(CONVERSION_TIMEOUT_SECONDS, [this] {
        if (!_hasConversionData) onConversionDataFail("No answer in time");
    }));
    TrackUninstalls();
    // Sends now if the core is already up, and again after each later initialization.
    if (Core::IsInitialized()) SendAdditionalData();
    Core::InitializationSucceeded.Add(this, SendAdditionalData);
}

void AppsFlyerProvider::TrackUninstalls() {
    const auto push = Core::GetService<IPushMessagingService>();
    if (!push) return;
    const auto update = [](const std::string& token) { Attribution().UpdateUninstallToken(token); };
    // An empty token means that none has come yet, so the update waits for the event.
    if (push->PushToken().empty()) {
        push->TokenReceived.Add(this, update);
    } else {
        update(push->PushToken());
    }
}

void AppsFlyerProvider::AttributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                              const sdk::IAttribution::Values& parameters) {
    Attribution().AttributeAndOpenStore(appId, campaign, parameters);
}

void AppsFlyerProvider::onConversionDataSuccess(const std::string& json) {
    try {
        Json data = base::ParseJson(json);
        if (!data.is_object()) throw base::FormatError("Expected an object, but found {}", data.type_name());
        // Stored before the source is recorded, so the data stays available even if a value of the
        // wrong type throws below.
        _conversionData = std::move(data);
        RecordAdSource(*_conversionData);
    } catch (const std::exception& error) {
        base::LogWarning("AppsFlyerProvider :: onConversionDataSuccess :: {}", error.what());
    }
    // Runs after a malformed answer too, so listeners are not left waiting.
    FinishConversion();
}

void AppsFlyerProvider::onConversionDataFail(const std::string& /*error*/) {
    SetUserProperty("ad_network", "unknown");
    FinishConversion();
}

void AppsFlyerProvider::FinishConversion() {
    // Set before the event, so that listeners already see HasConversionData as true. It also
    // silences the time-out.
    _hasConversionData = true;
    OnReceivedConversionData();
    AnonymizeUserWithoutConsent();
}

void AppsFlyerProvider::AnonymizeUserWithoutConsent() const {
    LogInfo("AppsFlyer AnonymizeUserWithoutConsent");
    // A start through the opt-out switch alone still ends up here without consent, and so is
    // anonymized.
    if (_hasConsent) return;
    base::LogWarning("AppsFlyer Anonymize user, you are missing AppsFlyer Consent");
    Attribution().AnonymizeUser(true);
}

// The remaining callbacks only log what they receive.
void AppsFlyerProvider::onAppOpenAttribution(const std::string& data) { LogCallback(__func__, data); }
void AppsFlyerProvider::onAppOpenAttributionFailure(const std::string& error) { LogCallback(__func__, error); }
void AppsFlyerProvider::onInviteLinkGenerated(const std::string& link) { LogCallback(__func__, link); }
void AppsFlyerProvider::onInviteLinkGeneratedFailure(const std::string& error) { LogCallback(__func__, error); }
void AppsFlyerProvider::onOpenStoreLinkGenerated(const std::string& link) { LogCallback(__func__, link); }

}  // namespace Stavin::Jaxvale
