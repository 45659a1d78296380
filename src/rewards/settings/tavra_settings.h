#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/future.h"
#include "base/json.h"
#include "engine/assets/asset.h"
#include "rewards/auth/auth_object.h"
#include "rewards/bridge/handler_interfaces.h"
#include "rewards/settings/base_container.h"
#include "rewards/settings/tavra_dev_buttons.h"

namespace TavraSDK {

class InGameCurrencySettings;

namespace Settings {

/// Which rewards server the client talks to.
enum class Environment { TESTING = 0, DEVELOPMENT = 1, PRODUCTION = 2 };

/// The partner game campaigns that the offer list can ask for.
enum class VORTANECampaigns {
    CAMPAIGN_1,
    CAMPAIGN_2,
    CAMPAIGN_3,
    CAMPAIGN_4,
    CAMPAIGN_5,
    CAMPAIGN_6,
    CAMPAIGN_7,
    CAMPAIGN_8,
};

/// The stored sign-in configuration after a fetch.
struct AuthData {
    std::string data;                        ///< The stored configuration text.
    base::Json node = base::Json::object();  ///< This fetch's answer; empty when it failed.
};

/// Everything that the host game chooses about the rewards client: one asset, "TavraSDK/TavraSettings".
class TavraSettings : public engine::Asset {
public:
    static void Describe(base::TypeBuilder<TavraSettings>& type);

    static constexpr std::string_view RESOURCE_PATH = "TavraSDK/TavraSettings";
    static constexpr std::string_view AUTH_CONFIG_KEY = "TavraSDK.authConfig";
    static constexpr int AUTH_CONFIG_RATE_LIMIT = 30;

    /// Looked up on every access; null, with an error in the log, when the game ships none.
    static base::Shared<TavraSettings> instance();

    // The settings' own names, which the screens and records call by.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    static std::string _GameID();
    static bool _DebugMode();
    static bool _DevMode();
    static std::string _ScoreType();
    static std::string _DeeplinkURL();
    // NOLINTEND(bugprone-reserved-identifier)
    static int64_t _cloudProjectNumber();
    /// Logs `message` as information while `_DebugMode` is on.
    static void DebugLog(std::string_view message);
    static base::Shared<InGameCurrencySettings> currencySettings();

    /// The rewards server's base address for the chosen environment, ending with "api/v1/". Where a local server
    /// stands in for it, its address for every environment.
    static std::string baseUrl();
    /// The identity service's address.
    static std::string identityUrl();

    // The build's base addresses, one for each environment.
    static inline std::string testUrl = "https://test.rewards.yumora.app/api/v1/";
    static inline std::string devUrl = "https://dev.rewards.yumora.app/api/v1/";
    static inline std::string prodUrl = "https://rewards.yumora.app/api/v1/";

    /// True while the installed version is at or above the remote review version.
    static inline bool reviewMode = false;

    /// The stored sign-in provider list, {"list": [...]}; empty when never fetched.
    static std::string TavraSettingAuthJSON();
    static void setTavraSettingAuthJSON(const std::string& text);
    /// The stored provider list, read afresh at each call; none when nothing is stored.
    static std::optional<Auth::AuthObjectList> authObjects();
    /// Fetches "auth/getConfig" and stores the list when it changed.
    static base::Future<AuthData> GetAuthConfig();

    std::string gameID;
    int64_t cloudProjectNumber = 0;
    std::string deepLinkURL;
    std::string scoreTypeName;
    base::Shared<InGameCurrencySettings> inGameCurrencySettings;
    Environment currentEnvironment = Environment::TESTING;
    VORTANECampaigns vortaneCampaign = VORTANECampaigns::CAMPAIGN_1;
    BaseContainer<Interfaces::IAdHandler> adHandler;
    BaseContainer<Interfaces::IAdTracker> adTrackingHandler;
    BaseContainer<Interfaces::IAppIntegrityHandler> appCheckHandler;
    BaseContainer<Interfaces::IHapticHandler> hapticsHandler;
    BaseContainer<Interfaces::IFirebaseManager> firebaseManager;
    BaseContainer<Interfaces::IPlayGamesManager> playGamesManager;
    BaseContainer<Interfaces::INotificationInterface> notificationsManager;
    TavraDevButtons devOptions;
    bool debugMode = false;
    bool devMode = false;

    /// The identity service's address in builds that fix it.
    std::string identityServiceUrl;
    /// The identity service's web key. Never logged.
    std::string webApiKey;
};

}  // namespace Settings
}  // namespace TavraSDK
