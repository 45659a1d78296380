/*
 * Loads one icon's picture, reports the outcome through events, and passes its impression and
 * click on to CrossPromoService. The controller takes icons from a placement's queue and keeps
 * each one in a map until its Destroy, which is what bars a second icon for the same game. Show
 * starts a loader whose callback ends in OnIconDisplayed; there a loaded picture leads to Impress
 * and then to Shown.
 */
#include "crosspromo/icons/interactive_icon.h"

#include <algorithm>

#include "base/random.h"
#include "crosspromo/cross_promo_service.h"
#include "service_layer/core/core.h"
#include "service_layer/log/log.h"
#include "service_layer/services/host/i_engine_host_service.h"

namespace Tessel::CrossPromo {

InteractiveIcon::InteractiveIcon(std::string id, std::string asset, DisplayedAdInfo adInfo,
                                 InteractiveIconsController* controller)
    : _id(std::move(id)), _asset(std::move(asset)), _adInfo(std::move(adInfo)), _controller(controller) {}

InteractiveIcon::~InteractiveIcon() = default;

void InteractiveIcon::Show() {
    const auto host = Core::EngineHost();
    if (!host) {
        Log::Warning("[CP] No engine host service; the icon picture does not load.");
        IsVisible = false;
        ShowFailed.Raise();
        return;
    }
    // Each show has its own loader; an earlier one that is still loading no longer counts.
    if (_iconDisplay) _iconDisplay->Free();
    const base::Ref<InteractiveIcon> self = this;
    // The number tells this load from later ones. After two calls of Show the first callback holds
    // 1 while the count is 2, so its result is dropped.
    const int generation = ++_showCount;
    _iconDisplay =
        base::MakeShared<InteractiveIconsUI::IconDisplay>(*host, _id, _asset, [self, generation](bool success) {
            if (self && self->_showCount == generation) self->OnIconDisplayed(success);
        });
}

void InteractiveIcon::OnIconDisplayed(bool success) {
    // An icon destroyed while it loaded stays gone; its loader let go of the picture.
    if (_isUnloaded) return;
    if (success) {
        IsVisible = true;
        Impress();
        Shown.Raise();
    } else {
        IsVisible = false;
        ShowFailed.Raise();
    }
}

void InteractiveIcon::Impress() {
    // Repeated shows of one icon come through here again, and the flag lets just the first go on
    // to the service.
    if (_impressionTracked) return;
    _impressionTracked = true;
    if (const auto service = Core::GetService<CrossPromoService>())
        service->ExecuteImpression(AdUnit::InteractiveIcon, _adInfo, false);
}

base::Shared<engine::Texture> InteractiveIcon::Tex() const {
    if (!_iconDisplay) {
        Log::Warning("Texture is not available before Show.");
        return nullptr;
    }
    return _iconDisplay->Tex();
}

void InteractiveIcon::Click() {
    Log::InfoFormat("CP Interactive icon {0} has been clicked.", _id);
    const auto service = Core::GetService<CrossPromoService>();
    if (!service) {
        Log::Error("[CP] Exception during click.\nThe cross-promotion service is not running.");
        return;
    }
    try {
        service->ExecuteClickAsync(AdUnit::InteractiveIcon, _adInfo).Then(this, [this](const bool& opened) {
            // The flag travels with _adInfo into the next click, where it decides which tracking
            // addresses are requested again.
            _adInfo.alreadyClicked = opened;
            Clicked.Raise();
        });
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Exception during click.\n{0}", error.what());
    }
}

void InteractiveIcon::Hide() {
    if (!IsVisible) return;
    IsVisible = false;
    Hidden.Raise();
}

void InteractiveIcon::Destroy() {
    IsVisible = false;
    _isUnloaded = true;
    if (_iconDisplay) _iconDisplay->Free();
    // Goes last, since the controller drops its share of this icon here, and that may be the last
    // one.
    if (const auto owner = _controller) owner->OnAdUnloaded(_id);
}

// InteractiveIconsController

bool InteractiveIconsController::HasLiveIcon(const std::string& promotedAppId) const {
    return std::ranges::any_of(_icons,
                               [&](const auto& icon) { return icon.second->adInfo().promotedAppId == promotedAppId; });
}

// Passes over games that have a live icon, moving the queue on each time. With A and B live in a
// queue of A, B, C, two attempts are skipped and the third hands out C; with all three live the
// result is null after three steps.
base::Shared<IAd> InteractiveIconsController::GetAdForPlacement(const std::string& placement) {
    if (!IsAvailable()) return nullptr;
    const auto queue = QueueOf(placement);
    if (!queue) return nullptr;
    // At most one full round of the queue: every ready game may have a live icon already.
    const size_t round = queue->size();
    for (size_t attempt = 0; attempt < round; ++attempt) {
        const base::Shared<AdData> ad = queue->GetNextReadyQueueElement(false, true);
        if (!ad) return nullptr;
        if (!HasLiveIcon(ad->internalIdentifier)) {
            // The id belongs to the icon, not to the game, so a game handed out again later gets a
            // new key.
            const std::string id = base::Random::Guid();
            const std::string path = ad->localContentAssetUrl();
            auto icon = base::MakeShared<InteractiveIcon>(id, path, DisplayedAdInfo::FromAdData(*ad, placement), this);
            _icons.emplace(id, icon);
            Log::InfoFormat("[CP] Add icon id to icons. Id: {0} {1}", id, path);
            AdvanceQueue(placement);
            return icon;
        }
        AdvanceQueue(placement);
    }
    return nullptr;
}

void InteractiveIconsController::OnAdUnloaded(const std::string& adId) {
    Log::InfoFormat("Icon with id {0} has been unloaded.", adId);
    _icons.erase(adId);
}

}  // namespace Tessel::CrossPromo
