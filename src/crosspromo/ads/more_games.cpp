/*
 * Opens a web page of promoted games through the native layer and turns the events that come back
 * into ad events, impressions and store openings. `SetMoreGamesData` must deliver the page and its
 * games first; `GetAdForPlacement` then makes the ad object, without which `ShowMoreGames` opens
 * nothing. Native events enter at the static `HandleAdEvent`, reach the instance through
 * `controller` and are sorted by name in `OnEvent`. Clicks and impressions look their game up by
 * id in `_adInfos` and leave their flags there, while `_isDisplaying` and `_currentAd` follow the
 * page from show to hide.
 */
#include "crosspromo/ads/more_games.h"

#include <algorithm>

#include "base/json.h"
#include "base/random.h"
#include "base/reflection/record_json.h"
#include "base/text/strings.h"
#include "crosspromo/ads/android_callback_handler.h"
#include "crosspromo/cross_promo_service.h"
#include "device/http.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/document/ui_document.h"
#include "sdk/cross_promo_native.h"
#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/log/log.h"
#include "service_layer/services/assets/i_assets_service.h"

namespace Tessel::CrossPromo {
namespace {

constexpr int CLICK_TARGET_PRIORITY = 100;
constexpr uint32_t PAGE_VERSION = 1;

/// A server on this machine is a stand-in, which has no TLS to reach.
std::string Https(std::string url) {
    if (url.starts_with("http://") && !device::Http::IsLoopbackAddress(url)) url.replace(0, 7, "https://");
    return url;
}

// Case and surrounding blanks do not matter: " True " gives true. Text such as "1" or an empty
// string gives nothing, which lets the caller tell unreadable data from a plain false.
std::optional<bool> ParseBool(const std::string& data) {
    std::string text(base::Trim(data));
    // The lambda takes an unsigned char because `tolower` is undefined for negative values, which
    // a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

/// The record in `data`; nothing, after logging, when it is not one.
template <class Record>
std::optional<Record> ReadCallbackData(const std::string& data) {
    // Bad JSON, JSON that is no object and a record that cannot be read end in the same catch, so
    // a malformed event costs a log line and does not throw into the native callback.
    try {
        const base::Json json = base::ParseJson(data);
        if (!json.is_object()) throw base::FormatError("The callback data is no JSON object.");
        return base::FromJson<Record>(json);
    } catch (const std::exception&) {
        Log::ErrorFormat("{0} error deserializing callback data {1}", MoreGamesController::LogPreamble, data);
        return std::nullopt;
    }
}

}  // namespace

// The strings are the JSON keys that the page has to use; renaming a member is harmless, renaming
// a key breaks the reading of its events.
void MoreGamesClickCallbackData::Describe(base::TypeBuilder<MoreGamesClickCallbackData>& type) {
    type.Field("type", &MoreGamesClickCallbackData::type).Field("platformId", &MoreGamesClickCallbackData::platformId);
}

void MoreGamesImpressionCallbackData::Describe(base::TypeBuilder<MoreGamesImpressionCallbackData>& type) {
    type.Field("type", &MoreGamesImpressionCallbackData::type)
        .Field("platformIds", &MoreGamesImpressionCallbackData::platformIds);
}

// MoreGames

MoreGames::MoreGames() : _uid(base::Random::Guid()) {}

// The controller opens its own current ad, and this object is not passed along. Without a running
// controller the call does nothing.
void MoreGames::Show() {
    if (_isDestroyed) throw base::Error("Ad is already destroyed, cannot reuse");
    if (const auto controller = MoreGamesController::controller) controller->ShowMoreGames();
}

void MoreGames::InvokeShown() {
    Log::InfoFormat("MoreGames invoking shown {0}", _uid);
    Shown.Raise();
}

void MoreGames::InvokeShowFailed() {
    Log::InfoFormat("MoreGames invoking show failed {0}", _uid);
    ShowFailed.Raise();
}

void MoreGames::InvokeHidden() {
    Log::InfoFormat("MoreGames invoking hidden {0}", _uid);
    Hidden.Raise();
}

// MoreGamesController

void MoreGamesController::Initialize() {
    // Native events carry no instance, so `HandleAdEvent` finds this object through the static
    // pointer. A controller initialised later takes the place of an earlier one.
    controller = this;
    _clickTarget = std::make_unique<ClickTargetUsingV3Waterfall>(CLICK_TARGET_PRIORITY);
    _clickTarget->Initialize();
}

void MoreGamesController::Deinitialize() {
    // Clears the pointer only if it still names this controller; otherwise shutting down an old
    // one would cut a newer one off from its events.
    if (controller.get() == this) controller = nullptr;
}

void MoreGamesController::SetMoreGamesData(
    const std::string& contentUrl, const std::optional<std::vector<std::pair<std::string, DisplayedAdInfo>>>& adInfos) {
    // Both checks come before any member is written, so a rejected delivery leaves the previous
    // page and games in force. A list that is present but empty is accepted.
    if (!adInfos) {
        Log::ErrorFormat("{0} Null click dictionary received ", LogPreamble);
        return;
    }
    if (contentUrl.empty()) {
        Log::ErrorFormat("{0} empty content url !", LogPreamble);
        return;
    }
    // The page is fetched, and opened from the network until then, over https alone.
    const std::string url = Https(contentUrl);
    // Filling the path makes `IsAvailable` true at once, before the download has started. Without
    // an assets service the function ends below with this network address still in place.
    hostHtmlLocalPath = url;
    _contentUrl = url;
    // The whole list is replaced, and with it the clicked and impressed flags: a game counted
    // under the old data can be counted again under the new.
    _adInfos = *adInfos;
    const auto assets = Core::GetService<Assets::IAssetsService>();
    if (!assets) return;
    // The download can finish after the controller is gone, so the callback holds a reference that
    // it can test and not a bare `this`.
    const base::Ref<MoreGamesController> self = this;
    Assets::DownloadCallbacks callbacks;
    callbacks.succeeded = [self, url](const Assets::IAssetFileDownloadRequest& request) {
        // A later delivery has its own download.
        if (!self || self->_contentUrl != url) return;
        self->hostHtmlLocalPath = request.DestinationPath();
        Log::InfoFormat("{0} successfully downloaded html {1}", LogPreamble, self->hostHtmlLocalPath);
    };
    // A failure changes no state: `hostHtmlLocalPath` keeps the https address, and the page still
    // opens from the network.
    callbacks.failed = [url](const Assets::IAssetFileDownloadRequest& request) {
        Log::ErrorFormat("{0} Could not download asset {1} with error {2} status code {3}", LogPreamble, url,
                         request.Error(), request.StatusCode());
    };
    assets->DownloadTemporaryResource(url, PAGE_VERSION, std::move(callbacks));
}

base::Shared<IAd> MoreGamesController::GetAdForPlacement(const std::string& /*placement*/) {
    if (hostHtmlLocalPath.empty()) {
        Log::InfoFormat(
            "{0} hostHtmlLocalPath is null, MoreGames is not available, this can happen if MoreGames  queue failed "
            "to download, or if MoreGames are disabled in the waterfall source (check if UseMoreGames is true)",
            LogPreamble);
        return nullptr;
    }
    // Repeated requests share one page object, and so one uid, until it is destroyed. `OnHidden`
    // also empties `_currentAd`, so the request after a hide makes a new one.
    if (_currentAd && !_currentAd->isDestroyed()) return _currentAd;
    _currentAd = base::MakeShared<MoreGames>();
    return _currentAd;
}

std::string MoreGamesController::CheckLocalFilter() const {
    const auto service = Core::GetService<CrossPromoService>();
    std::string installed;
    for (const auto& [id, info] : _adInfos) {
        // The id fills both the bundle id and the numeric id of the filter arguments. Only games
        // that the service refuses to show are collected: of "a", "b" and "c" with "b" allowed,
        // the result is "a, c". With no service, all ids are listed.
        if (service && service->CanShowAd(GetArgsFromString(id))) continue;
        if (!installed.empty()) installed += ", ";
        installed += id;
    }
    return installed;
}

void MoreGamesController::ShowMoreGames() {
    // The flag stays up from the opening until the page reports that it is hidden or that its show
    // failed, so a second call in between cannot open another page.
    if (_isDisplaying) {
        Log::WarningFormat(
            "{0} The More Games ad is already being displayed. Calling {1} method while it is displayed won't do "
            "anything.",
            LogPreamble, "ShowMoreGames");
        return;
    }
    if (!_currentAd) {
        Log::ErrorFormat("{0} currentAd==null", LogPreamble);
        return;
    }
    if (hostHtmlLocalPath.empty()) {
        Log::ErrorFormat("{0} Asset not downloaded, aborting", LogPreamble);
        return;
    }
    _isDisplaying = true;
    base::Json replacements = base::Json::object();
    // The key is a mark in the page's text, and the value is what goes in its place.
    replacements["$whitelist_0$"] = CheckLocalFilter();
    const std::string json = base::ToText(replacements);
    Log::InfoFormat("{0} Opening MoreGames, about to Call native, path={1}", LogPreamble, hostHtmlLocalPath);
    Log::InfoFormat("{0} Transfer content {1}", LogPreamble, json);
    const auto native = sdk::Find<sdk::ICrossPromoNative>();
    if (!native) {
        Log::ErrorFormat("[CP] The native cross-promotion layer is missing; {0} is not called.", "ShowMoreGames");
        return;
    }
    native->CallStatic(NATIVE_CLASS, "ShowMoreGames", {_currentAd->uid(), hostHtmlLocalPath, json});
    native->SetAdEventListener(NATIVE_CLASS, AndroidCallbackHandler::Make(&MoreGamesController::HandleAdEvent));
}

// Static, so the native listener holds no pointer to a controller; the one running is looked up
// anew at each event.
void MoreGamesController::HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
    if (const auto running = controller) running->OnEvent(adId, eventId, data);
}

void MoreGamesController::OnEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
    Log::InfoFormat("{0} More Games callback eventId:{1} data:{2}  adId:{3} ", LogPreamble, eventId, data, adId);
    // `adId` is only logged: the events act on `_currentAd`, whichever page they name.
    if (eventId == "click") return OnClick(data);
    if (eventId == "hidden") return OnHidden();
    if (eventId == "impression") return OnImpression(data);
    if (eventId == "shown") {
        // Unreadable data is neither success nor failure, so no ad event is raised for it.
        if (const auto result = ParseBool(data)) return OnShown(*result);
        Log::ErrorFormat("shown error parsing parameter {0}", data);
        return;
    }
    Log::ErrorFormat("[MoreGames] Unrecognized ad event {0} for interstitial with id {1} and data: {2}", eventId, adId,
                     data);
}

void MoreGamesController::OnShown(bool success) {
    Log::InfoFormat("{0} Shown with result of  {1}", LogPreamble, success ? "True" : "False");
    // The page object may be gone already; the display state follows the page all the same.
    const base::Shared<MoreGames> ad = _currentAd;
    // A success leaves `_isDisplaying` set, since the page is now on screen; `OnHidden` clears it.
    if (success) {
        if (ad) ad->InvokeShown();
        return;
    }
    // Cleared before the event, so a `ShowFailed` handler can call `Show` again without being
    // turned away.
    _isDisplaying = false;
    if (ad) ad->InvokeShowFailed();
}

void MoreGamesController::OnHidden() {
    _isDisplaying = false;
    Log::InfoFormat("{0} OnHidden isTemporaryHide= {1}", LogPreamble, "False");
    // The ad is taken out before `Hidden` is raised: a handler that asks for the next ad gets a
    // fresh one, not the page about to be destroyed. The local copy keeps the old one alive
    // through both calls.
    const base::Shared<MoreGames> ad = std::exchange(_currentAd, nullptr);
    if (!ad) return;
    ad->InvokeHidden();
    ad->Destroy();
}

void MoreGamesController::OnClick(const std::string& data) {
    Log::InfoFormat("{0} click {1} ", LogPreamble, data);
    const auto record = ReadCallbackData<MoreGamesClickCallbackData>(data);
    if (!record) return;
    // `Clicked` does not depend on the outcome of this routine; it is raised even for an id that
    // is not in the list.
    StartOnHost(HandleClick(record->platformId));
    if (const base::Shared<MoreGames> ad = _currentAd) ad->InvokeClick();
}

// The pointer leads into `_adInfos` and is void once new data replaces the list, so do not keep it
// across a wait.
DisplayedAdInfo* MoreGamesController::Find(const std::string& id) {
    const auto found = std::ranges::find(_adInfos, id, &std::pair<std::string, DisplayedAdInfo>::first);
    return found == _adInfos.end() ? nullptr : &found->second;
}

// The id is taken by value because the routine can outlive the record in `OnClick` that it comes
// from.
base::Routine MoreGamesController::HandleClick(std::string productId) {
    const base::Ref<MoreGamesController> self = this;
    try {
        const DisplayedAdInfo* entry = Find(productId);
        if (!entry) {
            Log::ErrorFormat("{0} Could not find analytics or click target for {1}", LogPreamble, productId);
            co_return;
        }
        Log::InfoFormat("{0} will await HandleClick {1}", LogPreamble, productId);
        const bool opened = co_await _clickTarget->ExecuteClick(AdUnit::MoreGames, *entry);
        // The data may have changed during the wait: only the flag goes back, into the entry as it is now.
        if (!self || !opened) co_return;
        // Looked up a second time, because `entry` may point into a list that has been replaced; a
        // game that is no longer listed is skipped.
        if (DisplayedAdInfo* current = Find(productId)) current->alreadyClicked = true;
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} {1}: {2} while handling the click on {3}", LogPreamble, typeid(error).name(),
                         error.what(), productId);
    }
}

void MoreGamesController::OnImpression(const std::string& data) {
    Log::InfoFormat("{0} impression {1} ", LogPreamble, data);
    if (const auto record = ReadCallbackData<MoreGamesImpressionCallbackData>(data))
        HandleImpression(record->platformIds);
}

void MoreGamesController::HandleImpression(const std::vector<std::string>& ids) {
    // `front()` on an empty list is undefined, hence the empty text in its place.
    Log::InfoFormat("{0} impression data count = {1} first item {2}", LogPreamble, ids.size(),
                    ids.empty() ? std::string() : ids.front());
    const auto service = Core::GetService<CrossPromoService>();
    for (const std::string& id : ids) {
        // The try sits inside the loop so that one failing game does not stop the rest. For "a",
        // "a" and an unlisted "x", the first "a" is recorded, the second is skipped and "x" is
        // logged.
        try {
            DisplayedAdInfo* entry = Find(id);
            if (!entry) {
                Log::ErrorFormat("{0} could not find analytics data for {1}", LogPreamble, id);
                continue;
            }
            if (entry->alreadyImpressed) continue;
            if (!service) throw base::Error("The cross-promotion service is not running.");
            service->ExecuteImpression(AdUnit::MoreGames, *entry, true);
            // Set only after the service call returns; if that throws, the flag stays down and a
            // later event for the same game tries again.
            entry->alreadyImpressed = true;
        } catch (const std::exception& error) {
            Log::ErrorFormat("{0} {1}: {2} while handling the impression of {3}", LogPreamble, typeid(error).name(),
                             error.what(), id);
        }
    }
}

// FullScreenHideMoreGamesMock

void FullScreenHideMoreGamesMock::Describe(base::TypeBuilder<FullScreenHideMoreGamesMock>& /*type*/) {}

void FullScreenHideMoreGamesMock::OnCreate() {
    object().MarkPersistent();
    const auto document = GetComponent<engine::UiDocument>();
    if (!document) throw base::Error("The More Games panel needs a UiDocument");
    // Only the first match gets a handler. A missing document or button throws, because the panel
    // would have no way to be closed.
    const auto buttons = document->root().QueryClass("button");
    if (buttons.empty()) throw base::Error("The More Games panel's document has no element of class \"button\"");
    buttons.front()->AddClickHandler(this, 0, [this](engine::Element&, int) {
        // Raised before the object is destroyed, while the event and its component still exist.
        Clicked.Raise();
        object().Destroy();
    });
}

}  // namespace Tessel::CrossPromo
