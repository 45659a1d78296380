/*
 * Sends the tracking requests for impressions and clicks and opens the page of the promoted game.
 * Both flows are coroutines started on the engine host, and each reports back by completing a
 * future that its caller already holds. A click goes through its tracking addresses first, where a
 * redirect can open the store; otherwise the flow opens the web address, the store address or a
 * link that AndroidStore builds, in that order of preference. LocalAdFilter stands apart and keeps
 * out games that are installed.
 */
#include "crosspromo/tracking/impression_and_click.h"

#include "base/json.h"
#include "base/platform.h"
#include "base/reflection/record_json.h"
#include "base/reflection/type_builder.h"
#include "base/text/url.h"
#include "device/http.h"
#include "device/links.h"
#include "engine/scene/waits.h"
#include "sdk/cross_promo_native.h"
#include "sdk/phone_system.h"
#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/log/log.h"
#include "service_layer/services/host/i_engine_host_service.h"

namespace Tessel::CrossPromo {
namespace {

// The retry warning spells this number out as text, so the two have to change together.
constexpr int IMPRESSION_ATTEMPTS = 3;

// Takes what lies between :// and the first slash, question mark, # or colon: if shop:80/x is left
// after the prefix is removed, it returns shop. An address without :// gives an empty string.
std::string HostOf(std::string_view url) {
    const size_t start = url.find("://");
    if (start == std::string_view::npos) return "";
    url.remove_prefix(start + 3);
    return std::string(url.substr(0, url.find_first_of("/?#:")));
}

}  // namespace

void StartOnHost(base::Routine routine) {
    if (const auto host = Core::EngineHost()) {
        host->StartRoutine(std::move(routine));
    } else {
        Log::Warning("[CP] No engine host service; the routine does not run.");
    }
}

void DefaultImpressionTarget::Describe(base::TypeBuilder<DefaultImpressionTarget>& type) {
    type.Base<IImpressionTarget>();
}

base::Future<bool> DefaultImpressionTarget::ExecuteImpression(AdUnit /*adUnit*/, DisplayedAdInfo adInfo) {
    base::Future<bool> result;
    // The lambda captures nothing and takes its data as parameters, because a coroutine keeps
    // parameters in its own frame, while captures would be gone with the temporary lambda after
    // the first wait.
    StartOnHost([](DisplayedAdInfo info, base::Future<bool> done) -> base::Routine {
        // One address that got through is enough for true; no addresses, or failures on each, give
        // false.
        bool anySucceeded = false;
        for (const std::string& url : info.impressionTrackingUrls) {
            Log::InfoFormat("[CP] impression {0}", url);
            Impression.Raise(info);
            if (url.empty()) continue;
            for (int attempt = 1; attempt <= IMPRESSION_ATTEMPTS; ++attempt) {
                const device::HttpResponse response = co_await device::Http::Get(url);
                if (response.isSuccess()) {
                    anySucceeded = true;
                    break;
                }
                if (response.failure != device::HttpFailure::None) {
                    Log::WarningFormat("[cp] Unexpected exception when sending impression.\n{0}", response.error);
                }
                Log::WarningFormat("[cp] Can't execute impression request on attempt {0} of 3.", attempt);
            }
        }
        done.Complete(anySucceeded);
    }(std::move(adInfo), result));
    return result;
}

base::Future<bool> ClickTargetUsingV3Waterfall::ExecuteClick(AdUnit /*adUnit*/, DisplayedAdInfo adInfo) {
    base::Future<bool> result;
    // Has to come before the next line, which moves adInfo away.
    Click.Raise(adInfo);
    StartOnHost(ClickFlow(std::move(adInfo), result));
    return result;
}

base::Routine ClickTargetUsingV3Waterfall::ClickFlow(DisplayedAdInfo adInfo, base::Future<bool> result) {
    try {
        Log::Info("opening store for " + base::ToText(base::ToJson(adInfo)));
        const bool hasWebUrl = !adInfo.webUrl.empty();
        const bool redirectOpened = co_await HandleClickTrackingUrlsAndroid(adInfo, !hasWebUrl);
        if (redirectOpened) {
            result.Complete(false);
            co_return;
        }
        const std::string& target = hasWebUrl ? adInfo.webUrl : adInfo.storeUrl;
        if (target.empty()) {
            AndroidStore::OpenStore(adInfo);
            result.Complete(true);
        } else {
            result.Complete(device::Links::OpenFromServer(base::EncodeAddress(target)));
        }
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Exception {0}", error.what());
        // Completing here as well means that whoever waits on the future gets an answer when a
        // step throws.
        result.Complete(false);
    }
}

base::Task<bool> ClickTargetUsingV3Waterfall::HandleClickTrackingUrlsAndroid(DisplayedAdInfo adInfo,
                                                                             bool openRedirects) {
    bool storeOpened = false;
    for (const std::string& url : adInfo.clickTrackingUrls) {
        // Redirect addresses are requested on repeat clicks too, since they can lead to the store;
        // plain tracking ones only until alreadyClicked is set. On a repeat click with one of each
        // and no web address, just the redirect is sent.
        const bool isRequested = IsRedirect(url) || !adInfo.alreadyClicked;
        std::optional<std::string> target;
        if (isRequested) target = co_await MakeRequestAndCheckForRedirect(url, openRedirects);
        // With a web address of its own, the ad tracks only its first address.
        if (!openRedirects) co_return false;
        if (!target) continue;
        // The loop goes on after the store has opened, so that the remaining addresses are still
        // requested, but a second redirect is not opened.
        if (storeOpened) {
            Log::InfoFormat("[cp] Multiple links redirecting to the store found, ignoring {0}", url);
            continue;
        }
        Log::InfoFormat("[CP] found redirect, opening {0}", *target);
        storeOpened = device::Links::OpenFromServer(*target);
    }
    co_return storeOpened;
}

base::Task<std::optional<std::string>> ClickTargetUsingV3Waterfall::MakeRequestAndCheckForRedirect(
    std::string url, bool checkForRedirect) {
    Log::InfoFormat("Checking checkForRedirect={0} url={1}", checkForRedirect, url);
    device::HttpRequest request;
    request.url = url;
    // With redirects followed, the 301 or 302 and its Location header would not be seen here.
    request.followRedirects = false;
    const device::HttpResponse response = co_await device::Http::Send(std::move(request));
    if (response.failure == device::HttpFailure::BadRequest) {
        Log::InfoFormat("[cp] Exception while trying to execute click (malformed uri?) {0} {1}", url, response.error);
        co_return std::nullopt;
    }
    if (response.failure != device::HttpFailure::None) {
        Log::ErrorFormat("[CP] http request error {0}", response.error);
        co_return std::nullopt;
    }
    if (checkForRedirect && (response.status == 301 || response.status == 302)) {
        Log::InfoFormat("[CP] link {0} was redirect", url);
        const std::string location = response.header("Location");
        // A Google Play page becomes a market address, which the Play app handles; the path is
        // dropped and the query kept.
        if (HostOf(location) == HostOf(AndroidStore::googlePlayWebUrl)) {
            const size_t query = location.find('?');
            std::string target = "market://details";
            // Cuts off a fragment: ?id=a#b gives ?id=a. Without a # the count is larger than what
            // is left, and substr runs to the end.
            if (query != std::string::npos) target += location.substr(query, location.find('#') - query);
            Log::InfoFormat("[CP] returning redirection link {0} from uri {1}", target, location);
            co_return target;
        }
        co_return location;
    }
    Log::InfoFormat("[CP] link was not redirect {0}", url);
    co_return std::nullopt;
}

// Doubt lets the ad through: no phone system, or an exception from the query, gives true, and just
// a reported install gives false.
bool LocalAdFilter::CanShowAd(const AdFilterArgs& args) {
    try {
        const auto phone = sdk::Find<sdk::IPhoneSystem>();
        return !phone || !phone->HasApp(args.bundleId);
    } catch (const std::exception&) {
        return true;
    }
}

void AndroidStore::OpenStore(const DisplayedAdInfo& adInfo) {
    OpenStore(adInfo.bundleId, adInfo.vendorBundleId, adInfo.utmSource);
}

void AndroidStore::OpenStore(const std::string& bundleId, const std::string& vendorBundleId,
                             const std::string& utmSource) {
    Log::InfoFormat("[CP] opening using store details {0}", bundleId);
    if (!base::Platform::isAndroid()) {
        Log::WarningFormat("[CP] On Android platform native store would be opened. Not supported here. Platform: {0}",
                           base::Platform::name());
        return;
    }
    // Built before the native call, so an unsupported vendor throws without opening anything.
    const std::string link = GetStoreLink(bundleId, vendorBundleId, utmSource);
    sdk::Get<sdk::ICrossPromoNative>().CallStatic("com.stavin.crosspromotion.Store", "Open", {vendorBundleId, link});
}

std::string AndroidStore::GetStoreLink(const std::string& bundleId, const std::string& vendorBundleId,
                                       const std::string& utmSource) {
    // For Google Play, the id game and the source icons give a link ending in
    // details?id=game&utm_source=icons; an empty source adds nothing.
    const std::string utm = utmSource.empty() ? "" : "&utm_source=" + base::EncodeAddressText(utmSource);
    const std::string id = base::EncodeAddressText(bundleId);
    if (vendorBundleId == "com.amazon.venezia") return amazonAppstoreWebUrl + "/gp/mas/dl/android?p=" + id + utm;
    if (vendorBundleId == "com.android.vending") return googlePlayWebUrl + "/store/apps/details?id=" + id + utm;
    if (vendorBundleId == "com.sec.android.app.samsungapps") return "samsungapps://ProductDetail/" + id + utm;
    throw ArgumentError("Store no supported! Vendor bundle id: " + vendorBundleId + ".");
}

}  // namespace Tessel::CrossPromo
