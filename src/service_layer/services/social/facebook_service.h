/*
 * Declares the social client's settings and the service that runs it. The service reads its
 * settings and finds the consent and advertising services when it is initialized; its private
 * handlers then react to their events and decide when the client starts. App events logged too
 * early are kept as FbEvent records and sent when the start completes.
 */
#pragma once

#include "base/routine.h"
#include "service_layer/config/config_node.h"
#include "service_layer/services/advertising_id/i_advertising_id_service.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/social/i_facebook_service.h"

namespace Tessel::Facebook {

class FacebookConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "facebook";

    static void Describe(base::TypeBuilder<FacebookConfigNode>& type);

    std::string Key() const override { return CONFIG_KEY; }

    std::string appId;
    std::string displayName;
    std::string clientToken;
    // When false, the service does not start the client on its own: the game must call
    // InitializeSdk or start the client itself, and app events stay queued until then.
    bool initializeAutomatically = true;
    bool cookie = true;
    bool status = true;
    bool xfbml = false;
    bool enableContentProvider = true;
};

class FacebookService : public CoreService, public IFacebookService {
public:
    /// The consent platform's template id for the social network.
    static constexpr const char* USERCENTRICS_SERVICE_ID = "ppl0JFD_a";
    static constexpr const char* FACEBOOK_NOT_INITIALIZED_MESSAGE =
        "Facebook is not Initialized, check if method is not invoked too fast and if configuration is correct.";

    static void Describe(base::TypeBuilder<FacebookService>& type);

    bool IsSdkInitialized() const override;
    bool IsLoggedIn() const override;
    // Ignores initializeAutomatically and does not wait for the advertising status. Calling it
    // again during or after the start does nothing.
    void InitializeSdk() override;

    using IFacebookService::FacebookLogin;
    // Declaring this override would hide the interface's two-argument overload, which the
    // using-declaration above brings back.
    void FacebookLogin(const Permissions& permissions, bool readPermission,
                       base::Action<const LoginResult&> callback) override;
    void FacebookLogout() override;

    void LogEvent(std::string_view name, std::optional<float> valueToSum,
                  const sdk::EventParameters& parameters) override;
    void LogPurchase(float value, std::string_view currency, const sdk::EventParameters& parameters) override;
    void LogLevelEvent(std::string_view level) override;
    void LogCompletedTutorial(std::string_view contentId, bool success) override;
    void LogSpentCreditsEvent(std::string_view contentId, std::string_view contentType, float totalValue) override;

    void GraphApiCall(std::string_view query, HttpMethod method, base::Action<const GraphApiResult&> callback,
                      const sdk::ISocialSdk::FormData& formData) override;
    void ShareLink(std::string_view link, base::Action<const ShareResult&> callback) override;
    void Invite(std::string_view message, base::Action<const InviteResult&> callback) override;

private:
    // An app event that owns its text, so it can outlive the call that logged it. The order of
    // members matters, as events are built from brace lists.
    struct FbEvent {
        std::string eventName;
        sdk::EventParameters parameters;
        std::optional<float> eventValue;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;

    // The path for consent-driven starts, which respects the setting that the public InitializeSdk
    // ignores.
    void InitializeSdkIfAutomatic();
    void OnInitComplete();
    void OnHideGame(bool isHidden);
    void OnConsentChanged(Privacy::ConsentType type);
    void OnAdvertisingIdStatusChanged();
    void FetchAdvertisingIdUnlessAsked();
    void FetchAdvertisingId();
    void SetLegalConsent() const;
    void SetAdvertisingIdConsent() const;
    bool IsAdvertisingIdStatusKnown() const;

    /// False, with a warning, while the client has not started.
    bool CheckReady(const char* operation) const;
    void SendOrQueue(const char* operation, FbEvent event);

    // This and the two services below are set in OnInitialize, and the other methods use them
    // unchecked.
    base::Shared<FacebookConfigNode> _configNode;
    base::Ref<Privacy::IConsentService> _consent;
    base::Ref<IAdvertisingIdService> _advertisingId;
    std::vector<FbEvent> _eventsQueue;
    // True from the call that starts the client until OnInitComplete.
    bool _initStarted = false;
};

}  // namespace Tessel::Facebook
