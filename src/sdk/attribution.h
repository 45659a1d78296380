/*
 * Declares both directions of the exchange with an attribution service. The game calls
 * `IAttribution`, and results come back through the `IAttributionReceiver` handed to `Initialize`.
 * Conversion data, app-open attribution and invite links have a success and a failure callback
 * each, while the store link has no failure half.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "sdk/slot.h"

namespace sdk {

/// The attribution service's callbacks, which come on the main thread.
class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;

    virtual void onConversionDataSuccess(const std::string& json) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

/// Tells which campaign brought the player, and is told what the player earns.
class IAttribution {
public:
    using Values = base::OrderedMap<std::string, std::string>;

    // `revenue` is an amount in `currency`, so fill in both: a default record holds 0 and an empty
    // currency.
    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        double revenue = 0;
        std::string currency;
        Values parameters;
    };

    virtual ~IAttribution() = default;

    /// Sends nothing until `Start`.
    virtual void Initialize(std::string_view devKey, std::string_view appId,
                            base::Ref<IAttributionReceiver> receiver) = 0;
    virtual void Start() = 0;
    virtual void StartAdRevenue() = 0;
    // `AdImpressionTracker` writes this into every impression it stores, under "appsflyer_id".
    virtual std::string DeviceId() const = 0;

    virtual void SetCustomerUserId(std::string_view userId) = 0;
    virtual void AnonymizeUser(bool anonymize) = 0;
    virtual void SetAdditionalData(const Values& data) = 0;
    virtual void UpdateUninstallToken(std::string_view token) = 0;

    // Revenue milestones arrive with empty `values`, as the amount is part of the name, for
    // example "ad_revenue_over_0_3".
    virtual void SendEvent(std::string_view name, const Values& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    virtual void AttributeAndOpenStore(std::string_view appId, std::string_view campaign, const Values& parameters) = 0;
};

}  // namespace sdk
