/*
 * Shows downloaded creatives in native web views and turns the answers into impressions and ad
 * events. The shared state class builds the JSON of replacements for the host page, calls the Java
 * class named by the ad's kind and runs the click flow. A show passes the usable check, goes to
 * the native layer and is answered later through `OnExecuted`, which tracks the impression on
 * success. Full-screen ads hide one frame late and are then spent, whereas a banner hides at once
 * and can be shown again until it is destroyed.
 */
#include "crosspromo/ads/web_view_ad.h"

#include "base/json.h"
#include "crosspromo/ads/web_view_controllers.h"
#include "crosspromo/cross_promo_config_node.h"
#include "crosspromo/cross_promo_service.h"
#include "crosspromo/tracking/impression_and_click.h"
#include "engine/scene/waits.h"
#include "sdk/cross_promo_native.h"
#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/log/log.h"
#include "service_layer/services/host/i_engine_host_service.h"

namespace Tessel::CrossPromo {
namespace {

constexpr const char* DISPOSED =
    "This ad is disposed and should no longer be used. Request new ad through the service.";
constexpr const char* ASSET_PATH_MARK = "$asset_path_0$";

/// "file://" and the path, with what a URI may not hold escaped.
std::string FileUri(const std::string& path, bool normalise) {
    std::string uri = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (normalise && (byte <= 0x20 || byte >= 0x7f || c == '#' || c == '?' || c == '%')) {
            uri += fmt::format("%{:02X}", byte);
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

// `_kind` is kept as a reference, so the kind must outlive the ad; the constants in the header do.
WebViewAdState::WebViewAdState(const WebViewKind& kind, std::string identifier, std::string localHostAssetUrl,
                               std::string localContentAssetUrl, DisplayedAdInfo info)
    : _kind(kind),
      _identifier(std::move(identifier)),
      _localHostAssetUrl(std::move(localHostAssetUrl)),
      _localContentAssetUrl(std::move(localContentAssetUrl)),
      _info(std::move(info)) {}

bool WebViewAdState::CheckUsable() const {
    if (!_isDestroyed) return true;
    Exceptions::Throw(base::Error(DISPOSED));
    // Callers have to test the result and leave, since the report above may return.
    return false;
}

std::string WebViewAdState::ReplacementsJson(bool withVideoPause, bool normaliseUri) const {
    base::Json replacements = base::Json::object();
    replacements[ASSET_PATH_MARK] = FileUri(_localContentAssetUrl, normaliseUri);
    // Puts a line break where the host page has its pause call. Full-screen ads ask for this,
    // banners do not.
    if (withVideoPause) replacements[CrossPromoConfigNode::VideoPauseJsCallString] = "\n";
    return base::ToText(replacements);
}

void WebViewAdState::CallNative(std::string_view method, std::vector<std::string> args) const {
    // Without a native layer the call is logged and dropped; the caller gets no sign of it.
    if (const auto native = sdk::Find<sdk::ICrossPromoNative>()) {
        native->CallStatic(_kind.javaClass, method, std::move(args));
    } else {
        Log::ErrorFormat("[CP] The native cross-promotion layer is missing; {0} is not called.", method);
    }
}

void WebViewAdState::LogShow(const std::string& replacements) const {
    Log::Info(_kind.showLog + _identifier + ".\nHost asset " + _localHostAssetUrl + "\nContents:" + replacements);
}

void WebViewAdState::Impress() {
    if (_impressionTracked) return;
    // Set before the service is called, so a repeated or nested call cannot record the same ad
    // twice.
    _impressionTracked = true;
    if (const auto service = Core::GetService<CrossPromoService>()) service->ExecuteImpression(_kind.unit, _info, true);
}

void WebViewAdState::RunClick(base::Event<>& clicked, const base::Object* owner) {
    const auto service = Core::GetService<CrossPromoService>();
    if (!service) {
        Log::Error("[CP] Exception during click.\nThe cross-promotion service is not running.");
        return;
    }
    // The continuation keeps `this` and a reference to `clicked`, so the event has to live as long
    // as the ad; callers pass the ad's own.
    service->ExecuteClickAsync(_kind.unit, _info).Then(owner, [this, &clicked](const bool& opened) {
        // Stored first, so a handler of `clicked` already sees the result. The event is raised
        // even when nothing was opened.
        _info.alreadyClicked = opened;
        clicked.Raise();
    });
}

// Interstitial and rewarded

template <class Self, class Interface>
void FullScreenWebViewAd<Self, Interface>::Show() {
    if (!CheckUsable()) return;
    const std::string replacements = ReplacementsJson(true, true);
    LogShow(replacements);
    CallNative(_kind.showMethod, {_identifier, _localHostAssetUrl, replacements});
    if (const auto native = sdk::Find<sdk::ICrossPromoNative>()) {
        native->SetAdEventListener(_kind.javaClass,
                                   AndroidCallbackHandler::Make(&WebViewController<Self>::HandleAdEvent));
    }
}

template <class Self, class Interface>
void FullScreenWebViewAd<Self, Interface>::Destroy() {
    // Marks the ad before the controller lets go of it. Unlike a banner's, this makes no native
    // call.
    _isDestroyed = true;
    if (const auto controller = WebViewController<Self>::controller) controller->Forget(_identifier);
}

template <class Self, class Interface>
void FullScreenWebViewAd<Self, Interface>::OnExecuted(bool success) {
    // A failed show tracks no impression and does not destroy the ad, whereas a failed banner is
    // destroyed.
    if (!success) return this->ShowFailed.Raise();
    Impress();
    this->Shown.Raise();
}

// The member bodies live in this source file, so the two uses are instantiated here; a further ad
// type needs its own line or it will not link.
template class FullScreenWebViewAd<Interstitial, IAd>;
template class FullScreenWebViewAd<Rewarded, IRewardedAd>;

void Interstitial::Hide() {
    // The ad is a parameter and not a capture: parameters are copied into the routine's frame,
    // while captures would die with the temporary lambda. The shared pointer keeps the ad alive
    // over the frame, and needs the ad to be owned by one.
    StartOnHost([](base::Shared<Interstitial> self) -> base::Routine {
        co_await engine::NextFrame();
        // During `Hidden` the ad does not yet count as destroyed; a rewarded one does by then.
        self->Hidden.Raise();
        self->_isDestroyed = true;
    }(shared_from_this()));
}

void Rewarded::HideWithResult(bool grantReward) {
    StartOnHost([](base::Shared<Rewarded> self, bool reward) -> base::Routine {
        co_await engine::NextFrame();
        self->_isDestroyed = true;
        // Stored before either event, so `GrantReward` gives the right answer inside the handlers
        // of both.
        self->_grantReward = reward;
        self->HiddenWithResult.Raise(reward);
        self->Hidden.Raise();
    }(shared_from_this(), grantReward));
}

// Banner

void Banner::Show() {
    if (!CheckUsable()) return;
    const std::string replacements = ReplacementsJson(false, false);
    LogShow(replacements);
    // One handler serves all banners, so later shows reuse it. It and the listener are in place
    // before the native call, so an early answer finds them.
    if (!callbackHandler) callbackHandler = AndroidCallbackHandler::Make(&BannerController::HandleAdEvent);
    BannerController::EnsureListener();
    CallNative(_kind.showMethod, {_identifier, _localHostAssetUrl, replacements});
}

void Banner::Click() {
    Log::Info("CP Banner has been clicked.");
    RunClick(Clicked, this);
}

void Banner::Hide() {
    Log::Info("[CP] Hide banner");
    CallNative("HideBanner", {});
    // Raised at once, without waiting for the native side, and the banner stays usable.
    Hidden.Raise();
}

void Banner::Destroy() {
    _isDestroyed = true;
    // A flag apart from `_isDestroyed`, because `MarkOverridden` sets that one without unloading.
    // A second `Destroy` ends here.
    if (std::exchange(_isUnloaded, true)) return;
    CallNative("UnloadBanner", {});
}

void Banner::OnExecuted(bool success) {
    if (success) {
        Impress();
        return Shown.Raise();
    }
    // Raised while the banner is still loaded; a handler that calls `Destroy` itself does no harm,
    // as the unload happens once.
    ShowFailed.Raise();
    Destroy();
}

}  // namespace Tessel::CrossPromo
