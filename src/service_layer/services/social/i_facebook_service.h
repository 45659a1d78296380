#pragma once

#include "service_layer/core/core_service.h"
#include "service_layer/services/social/facebook_results.h"

namespace Tessel::Facebook {

using HttpMethod = sdk::GraphMethod;

/// The social network's client, started once the player's consents are known. Before that, app events are queued;
/// every other call warns and does nothing, and its callback is never called.
class IFacebookService : public virtual ICoreService {
public:
    using Permissions = std::vector<std::string>;

    static void Describe(base::TypeBuilder<IFacebookService>& type);

    virtual bool IsSdkInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void InitializeSdk() = 0;

    void FacebookLogin(const Permissions& permissions, base::Action<const LoginResult&> callback) {
        FacebookLogin(permissions, true, std::move(callback));
    }
    /// Without `readPermission`, asks for the right to publish.
    virtual void FacebookLogin(const Permissions& permissions, bool readPermission,
                               base::Action<const LoginResult&> callback) = 0;
    virtual void FacebookLogout() = 0;

    virtual void LogEvent(std::string_view name, std::optional<float> valueToSum = {},
                          const sdk::EventParameters& parameters = {}) = 0;
    virtual void LogPurchase(float value, std::string_view currency, const sdk::EventParameters& parameters = {}) = 0;
    virtual void LogLevelEvent(std::string_view level) = 0;
    virtual void LogCompletedTutorial(std::string_view contentId, bool success) = 0;
    virtual void LogSpentCreditsEvent(std::string_view contentId, std::string_view contentType, float totalValue) = 0;

    virtual void GraphApiCall(std::string_view query, HttpMethod method, base::Action<const GraphApiResult&> callback,
                              const sdk::ISocialSdk::FormData& formData = {}) = 0;
    virtual void ShareLink(std::string_view link, base::Action<const ShareResult&> callback) = 0;
    virtual void Invite(std::string_view message, base::Action<const InviteResult&> callback) = 0;

    base::Event<> SdkInitialized;
    base::Event<> ViewWillShow;
    base::Event<> ViewClosed;
};

}  // namespace Tessel::Facebook
