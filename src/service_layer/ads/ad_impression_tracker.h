#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/scene/component.h"
#include "sdk/remote_config.h"

namespace Stavin::Jaxvale {

/// Adds up what the player's ads have earned, reports the milestones, and uploads each impression to the publisher.
/// The sum and the impressions that are not uploaded yet outlast a restart.
class AdImpressionTracker : public engine::Component {
public:
    using Sources = std::set<std::string, std::less<>>;

    static constexpr std::string_view ServerVersion = "v1";
    /// Only the social milestones before this one count as purchases too.
    static constexpr size_t MaxFbEventFloor = 11;

    void Initialize();
    /// `impression` is an object of texts and numbers; anything else is ignored. `revenue` is in US dollars.
    void TrackImpression(base::Json impression, std::string_view adMediation, std::optional<double> revenue);

    void GetLifetimeRevenue();
    void SaveLifetimeRevenue() const;

    /// Reads which campaign sources may produce social and attribution revenue events.
    void GetConfiguration(const sdk::RemoteValues& remote);
    /// An empty `whitelist` admits all.
    static bool IsWhitelisted(std::string_view source, const Sources& whitelist, const Sources& blacklist);
    bool IsFbWhitelisted() const;
    bool IsAfWhitelisted() const;

    /// Counts a failed upload, and gives the seconds of game time to wait.
    float TimeForNextRetry();

private:
    /// Rising amounts of lifetime revenue, and the highest one that has been passed.
    struct Floors {
        std::span<const double> amounts;
        size_t actual = 0;

        /// Moves on to the next amount when `isPassed(revenue, amount)`.
        bool Advance(double revenue, auto isPassed);
        double amount() const { return amounts[actual]; }
    };

    void IncreaseLifetimeRevenue(std::optional<double> revenue);
    void SentImpressionToFacebook() const;

    void DeserializeImpressions();
    void SaveImpressions() const;
    base::Routine SendingImpressionData();

    double _lifetimeRevenue = 0;
    Floors _revenueFloors;
    Floors _revenueAppsFlyerFloors;
    Floors _fbImpressionFloors;
    Sources _appsFlyerWhitelist;
    Sources _appsFlyerBlacklist;
    Sources _facebookWhitelist;
    Sources _facebookBlacklist;

    base::Json _impressionList = base::Json::array();  ///< Oldest first.
    float _failCount = 0;
    bool _impressionSending = false;
};

}  // namespace Stavin::Jaxvale
