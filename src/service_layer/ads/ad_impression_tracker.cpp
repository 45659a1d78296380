/*
 * Keeps a running sum of ad revenue and a queue of impressions, both stored in the preferences.
 * `Initialize` restores the two, sets the milestone positions from the sum and resumes the uploads
 * that are left. `TrackImpression` then adds the revenue, reports the milestones it passes to
 * analytics, attribution and the social service, and appends the impression to the queue. One
 * coroutine at a time sends the queue, and `_impressionSending` tells whether it runs. Call
 * `Initialize` first: until then the milestone lists are empty, and it replaces the queue with the
 * stored one.
 */
#include "service_layer/ads/ad_impression_tracker.h"

#include "base/date_time.h"
#include "base/log.h"
#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "device/http.h"
#include "device/preferences.h"
#include "engine/scene/waits.h"
#include "sdk/ad_servers.h"
#include "sdk/attribution.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/zevov.h"
#include "service_layer/core/core.h"
#include "service_layer/services/analytics/i_firebase_service.h"
#include "service_layer/services/remote_config/i_firebase_remote_config_service.h"
#include "service_layer/services/social/i_facebook_service.h"

namespace Stavin::Jaxvale {
namespace {

using base::Json;
using device::Preferences;
using Tessel::Facebook::IFacebookService;

// Players' saved data lies under these two keys; renaming one would lose the stored queue or sum.
constexpr std::string_view IMPRESSIONS_KEY = "MP_IMP_LIST";
constexpr std::string_view LIFETIME_REVENUE_KEY = "JX_LIFETIME_REVENUE";

// Each list must rise, because `Advance` looks only at the next amount. The leading 0 is the
// starting position and is never reported.
constexpr double ANALYTICS_FLOORS[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 1, 2};
constexpr double ATTRIBUTION_FLOORS[] = {0, 0.3, 0.4, 0.5, 0.7, 1, 2};
constexpr double SOCIAL_FLOORS[] = {0,   0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1,
                                    1.5, 2,   2.5, 3,   3.5, 4,   4.5, 5,   10,  20,  50};
constexpr float MILESTONE_PURCHASE_DOLLARS = 0.1f;
constexpr int STATUS_OK = 200;

std::string UnixTimeText() { return std::to_string(base::DateTime::UtcNow().unixSeconds()); }

// The dot becomes an underscore: 0.5 gives "ad_revenue_over_0_5".
std::string RevenueOverEvent(double amount) {
    return "ad_revenue_over_" + base::Replace(base::ShortestText(amount), ".", "_");
}

/// The social service, when it has started and the remote switch is on.
base::Ref<IFacebookService> SocialIfSwitchedOn(std::string_view key) {
    const auto social = Tessel::Core::GetService<IFacebookService>();
    return social && social->IsSdkInitialized() && IsOnInAnyCase(ZEVOV::GetRemoteParameter(key)) ? social : nullptr;
}

void SentAdImpressionEventToFacebook(double revenue) {
    const auto social = SocialIfSwitchedOn("FB_TRACKING_AD_IMPRESSION");
    if (!social) return;
    base::LogInfo("AdImpressionTracker :: SentAdImpressionEventToFacebook :: AdImpression with revenue = {}", revenue);
    social->LogEvent("AdImpression", static_cast<float>(revenue), {{"fb_currency", "USD"}});
}

// "event_timestamp" is set once, when the impression is tracked, so it stays true however late the
// upload comes. An attribution service must be provided, since `Get` throws without one.
void AddFieldsToImpressionData(Json& impression, std::string_view adMediation) {
    impression["ad_mediation"] = adMediation;
    impression["app_id"] = ZEVOV::GetAppId();
    impression["appsflyer_id"] = sdk::Get<sdk::IAttribution>().DeviceId();
    impression["server_version"] = AdImpressionTracker::ServerVersion;
    impression["event_timestamp"] = UnixTimeText();
}

// A missing key gives an empty set. "a, b,,a" gives {a, b}: empty parts are dropped, blanks
// trimmed and duplicates merged.
AdImpressionTracker::Sources ReadSources(const sdk::RemoteValues& remote, const std::string& key) {
    AdImpressionTracker::Sources sources;
    if (const std::string* list = remote.Find(key)) {
        for (const std::string& name : base::Split(*list, ',', base::EmptyParts::Drop))
            sources.emplace(base::Trim(name));
    }
    return sources;
}

bool IsPlayersSourceWhitelisted(std::string_view caller, const AdImpressionTracker::Sources& whitelist,
                                const AdImpressionTracker::Sources& blacklist) {
    // A player with no stored source is judged as "unknown", so the lists can admit or bar that
    // name like any other.
    const std::string source = Preferences::GetString(AD_SOURCE_KEY, "unknown");
    const bool isWhitelisted = AdImpressionTracker::IsWhitelisted(source, whitelist, blacklist);
    base::LogInfo("AdImpressionTracker :: {} :: source=>{} :: isWhitelisted=>{}", caller, source,
                  base::BoolText(isWhitelisted));
    return isWhitelisted;
}

// Stamps the queued entry itself, so each retry overwrites "request_timestamp". With
// `ServerVersion` "v1" the path is "/send-data/v1" for the one mediation tested here and
// "/send-data/ironsource/v1" for the rest.
device::HttpCall Upload(Json& impression) {
    impression["request_timestamp"] = UnixTimeText();
    // The `Json()` default keeps the result a JSON value, so a missing or non-text field compares
    // unequal instead of throwing.
    const bool isMoPub = impression.value("ad_mediation", Json()) == "MoPub";
    const std::string url = fmt::format("{}/send-data/{}{}", sdk::Get<sdk::IAdServers>().ImpressionServer(),
                                        isMoPub ? "" : "ironsource/", AdImpressionTracker::ServerVersion);
    return device::Http::PostJson(url, base::ToText(impression));
}

// Must not throw: an exception here would end the upload coroutine with `_impressionSending` still
// true, and no later impression would start it again.
void LogServerAnswer(const std::string& body) {
    constexpr std::string_view PREFIX = "AdImpressionTracker :: SendingImpressionData";
    try {
        const Json answer = base::ParseJson(body);
        if (answer.at("status") == "ok") {
            base::LogInfo("{} :: OK", PREFIX);
        } else {
            base::LogError("{} :: Server Error :: {}", PREFIX, answer.value("message", ""));
        }
    } catch (const std::exception& error) {
        base::LogError("{} :: Can't Deserialize server response :: {}", PREFIX, error.what());
    }
}

void LogUnreadableList(std::string_view reason) {
    base::LogError("AdImpressionTracker :: DeserializeImpressions :: Can't Deserialize impression list :: {}", reason);
}

}  // namespace

// Moves one step at most, so callers loop. Comparing `actual + 1` with the size also holds for an
// empty list, where `size() - 1` would wrap around.
bool AdImpressionTracker::Floors::Advance(double revenue, auto isPassed) {
    if (actual + 1 >= amounts.size() || !isPassed(revenue, amounts[actual + 1])) return false;
    ++actual;
    return true;
}

void AdImpressionTracker::Initialize() {
    FollowRemoteConfig(this, [this] { GetConfiguration(RemoteConfigService()->RemoteConfig()); });
    GetLifetimeRevenue();
    // Skips the milestones passed in earlier sessions without reporting them. A stored sum of 0.35
    // puts all three lists at 0.3. The sum must therefore be read first.
    const auto reachedOf = [this](std::span<const double> amounts) {
        Floors floors{amounts};
        while (floors.Advance(_lifetimeRevenue, std::greater_equal())) continue;
        return floors;
    };
    _revenueFloors = reachedOf(ANALYTICS_FLOORS);
    _revenueAppsFlyerFloors = reachedOf(ATTRIBUTION_FLOORS);
    _fbImpressionFloors = reachedOf(SOCIAL_FLOORS);

    DeserializeImpressions();
    // A second coroutine would send the same front entry, and each would then erase one.
    if (!_impressionSending) Start(SendingImpressionData());
}

void AdImpressionTracker::TrackImpression(Json impression, std::string_view adMediation,
                                          std::optional<double> revenue) {
    if (!impression.is_object()) return;
    SentAdImpressionEventToFacebook(revenue.value_or(0));
    IncreaseLifetimeRevenue(revenue);
    while (_fbImpressionFloors.Advance(_lifetimeRevenue, std::greater_equal())) SentImpressionToFacebook();

    AddFieldsToImpressionData(impression, adMediation);
    _impressionList.push_back(std::move(impression));
    SaveImpressions();
    Preferences::Save();
    if (!_impressionSending) Start(SendingImpressionData());
}

void AdImpressionTracker::GetLifetimeRevenue() {
    _lifetimeRevenue = base::TryParse<double>(Preferences::GetString(LIFETIME_REVENUE_KEY)).value_or(0);
}

void AdImpressionTracker::SaveLifetimeRevenue() const {
    Preferences::SetString(LIFETIME_REVENUE_KEY, base::ShortestText(_lifetimeRevenue));
}

void AdImpressionTracker::IncreaseLifetimeRevenue(std::optional<double> revenue) {
    _lifetimeRevenue += revenue.value_or(0);
    // One impression can pass several amounts: going from 0.15 to 0.35 reports 0.2 and 0.3 as
    // separate events.
    while (_revenueFloors.Advance(_lifetimeRevenue, std::greater())) {
        if (const auto analytics = AnalyticsService())
            analytics->LogEventOnce(RevenueOverEvent(_revenueFloors.amount()));
    }
    while (_revenueAppsFlyerFloors.Advance(_lifetimeRevenue, std::greater())) {
        // The milestone counts as passed whether or not the event goes out, so turning the switch
        // on later does not send it.
        if (IsOnInAnyCase(ZEVOV::GetRemoteParameter("AF_TRACKING_IMPRESSION")) && IsAfWhitelisted()) {
            sdk::Get<sdk::IAttribution>().SendEvent(RevenueOverEvent(_revenueAppsFlyerFloors.amount()), {});
        }
    }
    SaveLifetimeRevenue();
}

void AdImpressionTracker::SentImpressionToFacebook() const {
    const auto social = Tessel::Core::GetService<IFacebookService>();
    if (IsFbWhitelisted() && social) {
        const std::string amount = base::Replace(base::FixedText(_fbImpressionFloors.amount(), 2), ".", "_");
        social->LogEvent("ad_revenue_" + amount + "_usd");
    }
    // Positions 1 to 10 qualify, which are the amounts from 0.1 to 1. `social` cannot be null
    // inside, since the helper looks up the same service and returned it.
    if (_fbImpressionFloors.actual < MaxFbEventFloor && SocialIfSwitchedOn("FB_TRACKING_IMPRESSION")) {
        social->LogPurchase(MILESTONE_PURCHASE_DOLLARS, "USD");
        base::LogInfo("AdImpressionTracker :: SentImpressionToFacebook :: Log :: Purchase 0.1$");
    }
}

// Replaces all four sets, so a key that has gone from `remote` clears its list; a cleared
// whitelist admits every source not blacklisted.
void AdImpressionTracker::GetConfiguration(const sdk::RemoteValues& remote) {
    _facebookWhitelist = ReadSources(remote, "FB_REVENUE_WHITELIST");
    _facebookBlacklist = ReadSources(remote, "FB_REVENUE_BLACKLIST");
    _appsFlyerWhitelist = ReadSources(remote, "AF_REVENUE_WHITELIST");
    _appsFlyerBlacklist = ReadSources(remote, "AF_REVENUE_BLACKLIST");
}

// The blacklist wins: a source on both lists is barred.
bool AdImpressionTracker::IsWhitelisted(std::string_view source, const Sources& whitelist, const Sources& blacklist) {
    return !blacklist.contains(source) && (whitelist.empty() || whitelist.contains(source));
}

bool AdImpressionTracker::IsFbWhitelisted() const {
    return IsPlayersSourceWhitelisted("IsFbWhitelisted", _facebookWhitelist, _facebookBlacklist);
}

bool AdImpressionTracker::IsAfWhitelisted() const {
    return IsPlayersSourceWhitelisted("IsAfWhitelisted", _appsFlyerWhitelist, _appsFlyerBlacklist);
}

// The wait is the cube of the failures in a row: 1, 8, 27, then 64 seconds. A successful upload
// resets the count.
float AdImpressionTracker::TimeForNextRetry() {
    ++_failCount;
    return _failCount * _failCount * _failCount;
}

void AdImpressionTracker::DeserializeImpressions() {
    _impressionList = Json::array();
    try {
        Json stored = base::ParseJson(Preferences::GetString(IMPRESSIONS_KEY, "[]"));
        // `get_ref` throws when the stored JSON is no array; the queue then stays the empty array
        // set above.
        for (Json& entry : stored.get_ref<Json::array_t&>()) {
            if (entry.is_object()) _impressionList.push_back(std::move(entry));
        }
        // Moving entries out leaves `stored.size()` unchanged, so equal sizes mean that nothing
        // was dropped.
        if (_impressionList.size() == stored.size()) return;
        LogUnreadableList("entries that are no objects were dropped");
    } catch (const std::exception& error) {
        LogUnreadableList(error.what());
    }
    // Writes the cleaned queue back, so the same unreadable data is not met at the next start.
    SaveImpressions();
}

void AdImpressionTracker::SaveImpressions() const {
    if (_impressionList.empty()) {
        Preferences::DeleteKey(IMPRESSIONS_KEY);
    } else {
        Preferences::SetString(IMPRESSIONS_KEY, base::ToText(_impressionList));
    }
}

base::Routine AdImpressionTracker::SendingImpressionData() {
    _impressionSending = true;
    while (!_impressionList.empty()) {
        // New impressions may be appended during this wait. They go to the end, so the front is
        // still the uploaded entry when it is erased below.
        const device::HttpResponse response = co_await Upload(_impressionList.front());
        // Any status but 200 is a failure, even another 2xx. The same entry is tried again without
        // limit, and later ones wait behind it.
        if (!response.isSuccess() || response.status != STATUS_OK) {
            co_await engine::Seconds(TimeForNextRetry());
            continue;
        }
        _failCount = 0;
        LogServerAnswer(response.body);
        // Erased after a 200 whatever the body says, so an impression the server answers with an
        // error is logged and not sent again.
        _impressionList.erase(_impressionList.begin());
        SaveImpressions();
    }
    // Nothing suspends between the empty check and this line, so an impression tracked afterwards
    // finds the flag down and starts a new coroutine.
    _impressionSending = false;
}

}  // namespace Stavin::Jaxvale
