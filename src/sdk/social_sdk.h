#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "sdk/event_parameters.h"
#include "sdk/slot.h"

namespace sdk {

struct SocialOptions {
    std::string appId;
    std::string clientToken;
    bool cookie = true;
    bool logging = true;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::string authResponse;
    std::string locale = "en_US";
};

struct SocialAnswer {
    std::string error;
    bool cancelled = false;
    /// JSON, or the bytes of a picture. A login gives "user_id", "access_token", "auth_token_string",
    /// "expiration_timestamp" and "permissions"; a share "id"; an app request "request" and "to".
    std::string body;
};

enum class GraphMethod { Get, Post, Delete };
enum class PermissionKind { Read, Publish };

/// The social network's client. Answers and events come on the main thread.
class ISocialSdk {
public:
    using Answered = base::Action<const SocialAnswer&>;
    using FormData = base::OrderedMap<std::string, std::string>;

    virtual ~ISocialSdk() = default;

    /// Ends in `onInitialized`. Further calls are harmless.
    virtual void Initialize(const SocialOptions& options = {}) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;

    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum = {},
                             const EventParameters& parameters = {}) = 0;
    virtual void LogPurchase(float value, std::string_view currency, const EventParameters& parameters) = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(const std::vector<std::string>& permissions, PermissionKind kind, Answered answered) = 0;
    virtual void LogOut() = 0;
    virtual void CallGraphApi(std::string_view query, GraphMethod method, const FormData& form, Answered answered) = 0;
    virtual void ShareLink(std::string_view link, std::string_view title, std::string_view description,
                           Answered answered) = 0;
    virtual void AppRequest(std::string_view message, Answered answered) = 0;

    base::Event<> onInitialized;
    /// True when a full-screen view of the client covers the game, false when it has gone.
    base::Event<bool> onGameHiddenChanged;
};

}  // namespace sdk
