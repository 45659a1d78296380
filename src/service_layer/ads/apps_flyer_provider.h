#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/scene/component.h"
#include "sdk/attribution.h"

namespace Stavin::Jaxvale {

/// Drives the attribution SDK: starts it when consent allows, and learns which campaign brought the player.
class AppsFlyerProvider : public engine::Component, public sdk::IAttributionReceiver {
public:
    static constexpr std::string_view UsercentricsTemplateId = "Xb2yTV__v";

    void SetConsent(bool hasConsent) { _hasConsent = hasConsent; }
    void ChangeConsent(bool changeConsent) { SetConsent(changeConsent); }
    void Initialize(std::string_view appId, std::string_view devKey);
    void SetCustomUserId(const std::string& customerId);
    static void AttributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                      const sdk::IAttribution::Values& parameters);

    /// True after an answer, a failure or the time-out, one of which comes within 10 s of the start.
    bool HasConversionData() const { return _hasConversionData; }
    /// The object that the SDK answered with, if it did.
    const std::optional<base::Json>& ConversionData() const { return _conversionData; }

    void onConversionDataSuccess(const std::string& json) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& data) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

    base::Event<> ReceivedConversionData;

protected:
    virtual void OnReceivedConversionData() { ReceivedConversionData.Raise(); }

private:
    bool ConsentAllowToStart();
    void GetConfiguration();
    void StartAppsFlyer();
    void TrackUninstalls();
    void FinishConversion();
    void AnonymizeUserWithoutConsent() const;

    std::optional<base::Json> _conversionData;
    std::optional<std::string> _customUserId;
    bool _hasConsent = false;
    bool _isOneTimeOptOut = false;
    bool _useCustomUserId = false;
    bool _sdkStarted = false;
    bool _hasConversionData = false;
};

}  // namespace Stavin::Jaxvale
