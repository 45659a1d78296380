/*
 * Fetches the more games page and its click targets, and hands the page address and one ad info
 * per game to the controller. Answer and controller may come in either order: whichever is second
 * triggers the hand-over, from OnContentFetched or from AttachController.
 */
#include "crosspromo/waterfall/more_games_waterfall_source.h"

#include "service_layer/json/json.h"
#include "service_layer/log/log.h"

namespace Tessel::CrossPromo {
namespace {

constexpr const char* PREFIX = "[MoreGames Waterfall Source] ";

/// The addresses as the server gives them, without parameters.
std::vector<std::string> Uris(const std::vector<CrossPromoAnalytics::Tracker>& trackers) {
    std::vector<std::string> uris;
    for (const auto& tracker : trackers) uris.push_back(tracker.uri);
    return uris;
}

}  // namespace

void MoreGamesWaterfallSource::AttachController(IMoreGamesController* controller) {
    _controller = controller;
    // _contentFetched is set only after _clickInfos has been filled, which makes the dereference
    // valid. A null controller detaches the current one.
    if (_controller && _contentFetched) _controller->SetMoreGamesData(_clickInfos->htmlUrl, _adInfos);
}

base::Routine MoreGamesWaterfallSource::QueryForMoreGames(CrossPromoWaterfallQuery query) {
    // Copied first, because the query is moved into the request below.
    _lastQuery = query;
    const CrossPromoWaterfallSourceUtils::PostTexts texts{
        .prefix = PREFIX,
        .posting = "{0} url: {1} {2}",
        .transportError = "{0} Http request error: {1}. This usually means there is no connection to the server.",
        .noResponse = "{0} Could not fetch data from server on attempt {1} of {2}.No response."};
    return CrossPromoWaterfallSourceUtils::Post(texts, _config->MoreGamesServiceUrl(),
                                                CrossPromoWaterfallSourceUtils::MoreGamesApiRoute, std::move(query),
                                                [this](const std::string& body) { OnContentFetched(body); });
}

void MoreGamesWaterfallSource::OnContentFetched(const std::string& body) {
    MoreGamesClickInfos infos;
    try {
        infos = *Json::DeserializeFromString<MoreGamesClickInfos>(body);
    } catch (const base::FormatError& error) {
        // Leaving here keeps the lists of the last readable answer.
        Log::ErrorFormat("{0} Error deserializing response. Error message: {1}.", PREFIX, error.what());
        return;
    }
    const std::string platformId = CrossPromoWaterfallSourceUtils::GetPlatformID(*_config);
    std::vector<std::pair<std::string, DisplayedAdInfo>> adInfos;  // A fresh list per answer.
    for (const auto& [bundleId, targets] : infos.clickTargets) {
        const auto store = CrossPromoWaterfallSourceUtils::ChooseStoreTarget(targets, platformId, PREFIX);
        if (!store.target) {
            Log::ErrorFormat("{0} There is missing a click target. The entry will be skipped!. ProductId: {1}", PREFIX,
                             bundleId);
            continue;
        }
        // A game without analytics is kept, with empty tracking lists.
        DisplayedAdInfo info;
        if (const CrossPromoAnalytics* analytics = infos.analytics.Find(bundleId)) {
            info.clickTrackingUrls = Uris(analytics->onClick);
            info.impressionTrackingUrls = Uris(analytics->onImpression);
        }
        // This id comes from the chosen store target and may differ from the map key, which goes
        // into the list beside the info.
        info.bundleId = store.target->bundleId;
        info.vendorBundleId = store.vendorBundleId;
        info.useDefaultPage = store.target->useDefaultPage;
        info.storeUrl = store.target->url;
        info.utmSource = store.target->utmSource;
        adInfos.emplace_back(bundleId, std::move(info));
    }
    // Moved only after the loop, which still reads the targets and analytics out of infos.
    _clickInfos = std::move(infos);
    _adInfos = std::move(adInfos);
    _contentFetched = true;
    if (_controller) _controller->SetMoreGamesData(_clickInfos->htmlUrl, _adInfos);
}

}  // namespace Tessel::CrossPromo
