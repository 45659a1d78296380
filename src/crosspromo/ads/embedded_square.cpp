/*
 * Plays a promoted game's video into a texture that the caller supplies, and passes impressions
 * and clicks to the cross-promotion service. `Show` keeps its targets and goes to the main thread,
 * where `ShowInternal` sets up the player. At the end of a video, or on request, `Next` takes
 * another ad's data into this same object and shows again. `Hide` is final: it sets
 * `_isDestroyed`, which the other calls test first, and lets go of the player, host and texture.
 */
#include "crosspromo/ads/embedded_square.h"

#include <limits>
#include <stdexcept>

#include "crosspromo/cross_promo_config_node.h"
#include "crosspromo/cross_promo_service.h"
#include "engine/render/texture.h"
#include "engine/render/video_player.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/log/log.h"
#include "service_layer/services/host/i_engine_host_service.h"
#include "service_layer/util/thread_utility.h"

namespace Tessel::CrossPromo {
namespace {

constexpr const char* DISPOSED =
    "This ad is disposed and should no longer be used. Request new ad through the service.";
constexpr const char* NO_AD = "[CP] No ad is available for embedded square.";

}  // namespace

EmbeddedSquare::EmbeddedSquare(std::string assetUrl, bool isVideo, DisplayedAdInfo info)
    : _assetUrl(std::move(assetUrl)), _isVideo(isVideo), _info(std::move(info)) {}

EmbeddedSquare::~EmbeddedSquare() { CancelDelayedNext(); }

// Reports a disposed ad and gives false, so that the caller still leaves by itself when `Throw`
// returns. `Show` and `Next` raise `ShowFailed` as well.
bool EmbeddedSquare::CheckUsable() {
    if (!_isDestroyed) return true;
    Exceptions::Throw(base::Error(DISPOSED));
    return false;
}

void EmbeddedSquare::Show() {
    Exceptions::Throw(base::Error(
        "An embedded square is shown with Show(targetTexture, host, hideElementDisplayingAdHandler): give it a render "
        "texture and a host object."));
}

void EmbeddedSquare::Show(base::Shared<engine::RenderTexture> targetTexture, base::Ref<engine::SceneObject> host,
                          HideHandler hideElementDisplayingAd) {
    if (!CheckUsable()) return ShowFailed.Raise();
    // Nothing is stored until all three arguments have passed, so a refused call leaves an ad that
    // is already showing as it was.
    if (!hideElementDisplayingAd) return Exceptions::Throw(std::invalid_argument("hideElementDisplayingAdHandler"));
    if (!host) return Exceptions::Throw(std::invalid_argument("host"));
    if (!targetTexture) return Exceptions::Throw(std::invalid_argument("targetTexture"));
    _renderTexture = std::move(targetTexture);
    _hostObject = host;
    _hideElementDisplayingAd = std::move(hideElementDisplayingAd);
    // The call may run after the ad has gone or been hidden, so it holds a `Ref` and tests for
    // both.
    const base::Ref<EmbeddedSquare> self = this;
    ThreadUtility::ExecuteOnMainThread([self] {
        if (self && !self->_isDestroyed) self->ShowInternal();
    });
}

void EmbeddedSquare::ShowInternal() {
    // Without a host nothing starts: neither `Shown` nor an impression follows.
    if (!_hostObject) return;
    // Made once and used again for each later creative.
    if (!_videoPlayer) _videoPlayer = _hostObject->AddComponent<engine::VideoPlayer>();
    _videoPlayer->targetTexture = _renderTexture;
    // Taken off before it is added, or a second show would leave two handlers and one video end
    // would call `Next` twice.
    _videoPlayer->loopPointReached.RemoveAll(this);
    _videoPlayer->loopPointReached.Add(this, [this] { OnLoopPointReached(); });
    // A looping player would go on with the same video, so looping is off when the end should lead
    // to the next ad.
    _videoPlayer->isLooping = AutoDisplayNextCreation ? false : LoopCreationInManualMode;
    _videoPlayer->setUrl(_assetUrl);
    // Lets a late click result tell whether its creative is still the one on show.
    ++_creative;
    Shown.Raise();
    Log::Info("[CP] Show embedded square with promoted app id " + _info.promotedAppId + ".");
    if (const auto service = Core::GetService<CrossPromoService>())
        service->ExecuteImpression(AdUnit::EmbeddedSquare, _info, true);
}

void EmbeddedSquare::OnLoopPointReached() {
    // Only the first end of a creative counts; a looping video then repeats without coming here,
    // until `ShowInternal` adds the handler again.
    if (_videoPlayer) _videoPlayer->loopPointReached.RemoveAll(this);
    if (AutoDisplayNextCreation) return Next();
    if (LoopCreationInManualMode) return;
    Log::Info(NO_AD);
    Hide();
}

void EmbeddedSquare::Impress() {
    if (_isDestroyed || AutoExecuteImpression) return;
    if (const auto service = Core::GetService<CrossPromoService>())
        service->ExecuteImpression(AdUnit::EmbeddedSquare, _info, true);
}

void EmbeddedSquare::Next() {
    Log::Info("[CP] Attempt to create the next ad in Embedded square.");
    if (!CheckUsable()) return ShowFailed.Raise();
    base::Shared<EmbeddedSquare> next;
    if (const auto service = Core::GetService<CrossPromoService>())
        next = service->GetAd(AdUnit::EmbeddedSquare, _info.placementIdentifier).As<EmbeddedSquare>();
    if (!next) {
        Log::Info(NO_AD);
        return Hide();
    }
    // Only the data moves over. This object stays the one on show, so its listeners, player, host
    // and texture carry on, and `next` itself is never shown.
    _assetUrl = next->_assetUrl;
    _isVideo = next->_isVideo;
    _info = next->_info;
    ShowInternal();
}

void EmbeddedSquare::DelayedNext(float delayInSeconds) {
    if (delayInSeconds < 0) Log::Warning("[CP] Delay has been set to be less than 0!");
    // The bound is the smallest positive float, so zero and, after the warning, a negative delay
    // change the ad at once.
    if (delayInSeconds < std::numeric_limits<float>::denorm_min()) return Next();
    const auto host = Core::EngineHost();
    if (!host) return Exceptions::Throw(base::Error("[CP] No engine host service for the delayed change."));
    // Cut to whole milliseconds: 1.2345 s waits 1234 ms.
    const int milliseconds = static_cast<int>(delayInSeconds * 1000);
    // At most one change is pending; a new delay replaces the earlier one.
    CancelDelayedNext();
    // The lambda captures nothing on purpose: it is gone once this statement ends, while a
    // coroutine's parameters are copied into its frame and outlive the wait. As a `Ref`, `self`
    // can be tested afterwards.
    _delayedNext = host->StartRoutine([](base::Ref<EmbeddedSquare> self, int wait) -> base::Routine {
        co_await engine::RealSeconds(wait / 1000.0);
        if (self) self->Next();
    }(this, milliseconds));
}

void EmbeddedSquare::CancelDelayedNext() {
    _delayedNext.Stop();
    _delayedNext = {};
}

void EmbeddedSquare::Click() {
    // While a click is still being handled, further ones are dropped without raising `Clicked`.
    if (!CheckUsable() || _currentClickTask) return;
    const auto service = Core::GetService<CrossPromoService>();
    if (!service) return Log::Error("[CP] Exception during click.\nThe cross-promotion service is not running.");
    _currentClickTask = service->ExecuteClickAsync(AdUnit::EmbeddedSquare, _info);
    const auto config =
        Core::Config()->GetDeserializedPropertyTree<CrossPromoConfigNode>(CrossPromoConfigNode::CONFIG_KEY);
    // Without a configuration the defaults decide what a click does.
    const EmbeddedSquareAdUnitConfiguration settings =
        config ? config->embeddedSquareConfiguration : EmbeddedSquareAdUnitConfiguration{};
    const int creative = _creative;
    _currentClickTask->Then(this, [this, creative](const bool& opened) {
        // A result that comes after the next creative started belongs to the game that was clicked, not to this one.
        if (creative == _creative) _info.alreadyClicked = opened;
        // Cleared for an outdated result too, or no later click would get through.
        _currentClickTask.reset();
    });
    // Raised before the switch, so the handler that is armed below doesn't fire on this same
    // click.
    Clicked.Raise();
    switch (settings.behaviourOnClick) {
        case EmbeddedSquareBehaviourOnClick::DoNothing: return;
        case EmbeddedSquareBehaviourOnClick::Hide: return Hide();
        case EmbeddedSquareBehaviourOnClick::ShowNextVideo: {
            // Armed now, fired by the next click.
            auto token = std::make_shared<base::Subscription>();
            *token = Clicked.Add(this, [this, token, delay = settings.nextVideoDelay] {
                Clicked.Remove(*token);
                DelayedNext(delay);
            });
            return;
        }
    }
    // Each case returns, so only a value outside the enumeration gets here.
    Exceptions::Throw(std::out_of_range("behaviourOnClick"));
}

void EmbeddedSquare::Hide() {
    if (!CheckUsable()) return;
    // Set before any outside code runs, so a handler that calls `Destroy` returns at once instead
    // of hiding twice.
    _isDestroyed = true;
    CancelDelayedNext();
    if (_videoPlayer) {
        _videoPlayer->Stop();
        _videoPlayer->DestroyComponent();
    }
    _videoPlayer = nullptr;
    // Emptied before the call, so it runs once at most. The player has gone by now, but the host
    // and texture are still held.
    if (const HideHandler handler = std::exchange(_hideElementDisplayingAd, nullptr)) handler(*this);
    _hostObject = nullptr;
    _renderTexture = nullptr;
    Hidden.Raise();
    // The ad can't be hidden again, so its listeners are let go.
    Hidden.Clear();
    Log::Info("[CP] Hiding embedded square.");
}

void EmbeddedSquare::Destroy() {
    // May be repeated without an error, where a second `Hide` reports a disposed ad.
    if (_isDestroyed) return;
    Hide();
}

base::Shared<IAd> EmbeddedSquareController::GetAdForPlacement(const std::string& placement) {
    if (!IsAvailable()) return nullptr;
    const auto queue = QueueOf(placement);
    if (!queue) return nullptr;
    // An empty result covers three cases alike: no data yet, an unknown placement, and no ad that
    // is ready. `Next` answers it by hiding.
    const auto ad = queue->GetNextReadyQueueElement(false, true);
    if (!ad) return nullptr;
    return base::MakeShared<EmbeddedSquare>(ad->localContentAssetUrl(), true,
                                            DisplayedAdInfo::FromAdData(*ad, placement));
}

}  // namespace Tessel::CrossPromo
