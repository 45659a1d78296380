/*
 * Gives the rest of the client static access to the host game's settings asset, the server
 * addresses and the stored sign-in configuration. The accessors for single settings load the asset
 * through instance() and fall back to an empty, false, zero or null value without it. The sign-in
 * configuration lives in the device preferences instead, where GetAuthConfig renews it and
 * authObjects parses it.
 */
#include "rewards/settings/tavra_settings.h"

#include "base/log.h"
#include "device/preferences.h"
#include "engine/assets/assets.h"
#include "rewards/settings/in_game_currency_settings.h"
#include "rewards/web/request_handler.h"
#include "sdk/rewards_servers.h"

namespace TavraSDK::Settings {

void TavraSettings::Describe(base::TypeBuilder<TavraSettings>& type) {
    type.Base<engine::Asset>()
        .Field("gameID", &TavraSettings::gameID)
        .Field("cloudProjectNumber", &TavraSettings::cloudProjectNumber)
        .Field("deepLinkURL", &TavraSettings::deepLinkURL)
        .Field("scoreTypeName", &TavraSettings::scoreTypeName)
        .Field("inGameCurrencySettings", &TavraSettings::inGameCurrencySettings)
        .Field("currentEnvironment", &TavraSettings::currentEnvironment)
        .Field("vortaneCampaign", &TavraSettings::vortaneCampaign)
        .Field("adHandler", &TavraSettings::adHandler)
        .Field("adTrackingHandler", &TavraSettings::adTrackingHandler)
        .Field("appCheckHandler", &TavraSettings::appCheckHandler)
        .Field("hapticsHandler", &TavraSettings::hapticsHandler)
        .Field("firebaseManager", &TavraSettings::firebaseManager)
        .Field("playGamesManager", &TavraSettings::playGamesManager)
        .Field("notificationsManager", &TavraSettings::notificationsManager)
        .Field("devOptions", &TavraSettings::devOptions)
        .Field("debugMode", &TavraSettings::debugMode)
        .Field("devMode", &TavraSettings::devMode)
        .Field("identityServiceUrl", &TavraSettings::identityServiceUrl)
        .Field("webApiKey", &TavraSettings::webApiKey);
}

base::Shared<TavraSettings> TavraSettings::instance() {
    // Nothing is cached here, so without the asset the error is logged again on every access that
    // comes through.
    auto settings = engine::Assets::TryLoad<TavraSettings>(RESOURCE_PATH);
    if (!settings) {
        base::LogError("There is no rewards settings asset at '{}': create one there", RESOURCE_PATH);
    }
    return settings;
}

std::string TavraSettings::_GameID() {
    const auto settings = instance();
    return settings ? settings->gameID : "";
}

bool TavraSettings::_DebugMode() {
    const auto settings = instance();
    return settings && settings->debugMode;
}

void TavraSettings::DebugLog(std::string_view message) {
    // The message is passed as an argument and not as the format, so braces inside it, as in JSON
    // text, are printed as they are.
    if (_DebugMode()) base::LogInfo("{}", message);
}

bool TavraSettings::_DevMode() {
    const auto settings = instance();
    return settings && settings->devMode;
}

std::string TavraSettings::_ScoreType() {
    const auto settings = instance();
    return settings ? settings->scoreTypeName : "";
}

std::string TavraSettings::_DeeplinkURL() {
    const auto settings = instance();
    return settings ? settings->deepLinkURL : "";
}

int64_t TavraSettings::_cloudProjectNumber() {
    const auto settings = instance();
    return settings ? settings->cloudProjectNumber : 0;
}

base::Shared<InGameCurrencySettings> TavraSettings::currencySettings() {
    const auto settings = instance();
    // Null has two causes, a missing asset or an empty currency slot, so callers have to check the
    // result.
    return settings ? settings->inGameCurrencySettings : nullptr;
}

std::string TavraSettings::baseUrl() {
    // Asked before the asset is loaded, so a registered server provider overrides the environment
    // and works even without settings.
    if (const auto servers = sdk::Find<sdk::IRewardsServers>()) return servers->RewardsServer();
    const auto settings = instance();
    // Without an asset the testing server is used, never production. The default branch also takes
    // any value outside the enum.
    switch (settings ? settings->currentEnvironment : Environment::TESTING) {
        case Environment::PRODUCTION: return prodUrl;
        case Environment::DEVELOPMENT: return devUrl;
        default: return testUrl;
    }
}

std::string TavraSettings::identityUrl() {
    if (const auto servers = sdk::Find<sdk::IRewardsServers>()) return servers->IdentityService();
    const auto settings = instance();
    return settings ? settings->identityServiceUrl : "";
}

std::string TavraSettings::TavraSettingAuthJSON() { return device::Preferences::GetString(AUTH_CONFIG_KEY); }

void TavraSettings::setTavraSettingAuthJSON(const std::string& text) {
    device::Preferences::SetString(AUTH_CONFIG_KEY, text);
}

std::optional<Auth::AuthObjectList> TavraSettings::authObjects() {
    return Auth::ReadAuthObjects(TavraSettingAuthJSON());
}

// The future completes on failure too: data then holds the text stored by an earlier fetch, or
// none, and node is an empty object.
base::Future<AuthData> TavraSettings::GetAuthConfig() {
    base::Future<AuthData> result;
    WebRequests::RequestHandler::DoGet("auth/getConfig", AUTH_CONFIG_RATE_LIMIT, true, false)
        .Then(nullptr, [result](const WebRequests::WebResponse& answer) {
            if (answer.success) {
                // Wraps the bare answer in an object, the form in which the list is stored:
                // [{"a":1}] becomes { "list" : [{"a":1}] }.
                const std::string text = "{ \"list\" : " + base::ToText(answer.response) + " }";
                // Compares the texts, not their meaning, and skips the write when they are
                // identical.
                if (text != TavraSettingAuthJSON()) setTavraSettingAuthJSON(text);
            }
            // The text is read back after the store above, so a successful fetch hands out the new
            // configuration.
            result.Complete(
                {.data = TavraSettingAuthJSON(), .node = answer.success ? answer.response : base::Json::object()});
        });
    return result;
}

}  // namespace TavraSDK::Settings
