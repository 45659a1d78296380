/*
 * Declares the social SDK with made-up replies. State changes come from Initialize, LogIn and
 * LogOut, while the other calls are only journaled or answered.
 */
#pragma once

#include "sandbox/sandbox_settings.h"
#include "sdk/social_sdk.h"

namespace sandbox {

class SocialStandIn : public StandIn, public sdk::ISocialSdk {
public:
    explicit SocialStandIn(const SandboxSettings& settings);

    void Initialize(const sdk::SocialOptions& options) override;
    // Stays false until the delay of `start` is over, even though Initialize has already returned.
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override;

    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const sdk::EventParameters& parameters) override;
    void LogPurchase(float value, std::string_view currency, const sdk::EventParameters& parameters) override;

    bool IsLoggedIn() const override { return _isLoggedIn; }
    void LogIn(const std::vector<std::string>& permissions, sdk::PermissionKind kind, Answered answered) override;
    void LogOut() override;
    void CallGraphApi(std::string_view query, sdk::GraphMethod method, const FormData& form,
                      Answered answered) override;
    void ShareLink(std::string_view link, std::string_view title, std::string_view description,
                   Answered answered) override;
    void AppRequest(std::string_view message, Answered answered) override;

private:
    // Success or failure follows `requests` in the settings, and the body is delivered as text. It
    // touches no state of its own, so callers that have to update a flag wrap `answered`, as LogIn
    // does.
    void Reply(const base::Json& body, const Answered& answered) const;
    /// Replies as after a full-screen view of the client's own.
    void ReplyFromView(const base::Json& body, Answered answered);

    // Refers into the settings given to the constructor, which must outlive this object.
    const SocialSettings& _settings;
    bool _isInitialized = false;
    // Set by a successful LogIn and cleared at once by LogOut. It is not saved, so each new object
    // starts logged out.
    bool _isLoggedIn = false;
};

}  // namespace sandbox
