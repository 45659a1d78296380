#pragma once

#include <memory>
#include <string>

#include "crosspromo/ads/android_callback_handler.h"
#include "crosspromo/interfaces.h"

namespace Tessel::CrossPromo {

/// Which native class shows an ad, and what its log says.
struct WebViewKind {
    AdUnit unit;
    const char* javaClass;
    const char* showMethod;
    const char* showLog;
    const char* noController;
    /// Between an unknown event's name and the ad's identifier.
    const char* unrecognizedFor;
    /// For an event that names no ad of the controller; a banner's name the identifier as "{0}".
    const char* executedMissing;
    const char* clickedMissing;
    const char* hiddenMissing;
};

inline constexpr WebViewKind INTERSTITIAL_KIND{
    AdUnit::Interstitial,
    "com.stavin.crosspromotion.WebViewInterstitial",
    "ShowInterstitial",
    "[CP] Show interstitial with id ",
    "[CP] Interstitial event received, but the controller is not set!",
    " for interstitial with id ",
    "Received an 'executed' event for interstitial which is no longer available.",
    "Received a 'clicked' event for interstitial which is no longer available.",
    "Received a 'hidden' event for interstitial which is no longer available."};
inline constexpr WebViewKind REWARDED_KIND{AdUnit::Rewarded,
                                           "com.stavin.crosspromotion.WebViewRewarded",
                                           "ShowRewarded",
                                           "[CP] Show rewarded with id ",
                                           "[CP] Rewarded event received, but the controller is not set!",
                                           " for rewarded with id ",
                                           "Received an 'executed' event for rewarded which is no longer available.",
                                           "Received a 'clicked' event for rewarded which is no longer available.",
                                           "Received a 'hidden' event for rewarded which is no longer available."};
inline constexpr WebViewKind BANNER_KIND{AdUnit::Banner,
                                         "com.stavin.crosspromotion.WebViewBanner",
                                         "ShowBanner",
                                         "[CP] Show banner with id ",
                                         "[CP] Banner event received, but the controller is not set!",
                                         " for banner with id ",
                                         "[CP] Couldn't match banner on shown event! Id: {0}",
                                         "[CP] Couldn't match banner on click event! Id: {0}",
                                         nullptr};

/// What every web-view ad holds and does: a downloaded host page and creative, shown by the native layer.
class WebViewAdState : public IAdInteractions {
public:
    WebViewAdState(const WebViewKind& kind, std::string identifier, std::string localHostAssetUrl,
                   std::string localContentAssetUrl, DisplayedAdInfo info);

    const std::string& identifier() const { return _identifier; }
    bool isDestroyed() const { return _isDestroyed; }
    bool impressionTracked() const { return _impressionTracked; }
    const DisplayedAdInfo& currentlyDisplayedAdInfo() const { return _info; }

    void Impress() override;

protected:
    /// False, after reporting it, when the ad is destroyed.
    bool CheckUsable() const;
    /// The replacements that the native layer applies to the host page.
    std::string ReplacementsJson(bool withVideoPause, bool normaliseUri) const;
    void CallNative(std::string_view method, std::vector<std::string> args) const;
    void LogShow(const std::string& replacements) const;
    /// Runs the click flow, stores whether it opened the page and then raises `clicked`.
    void RunClick(base::Event<>& clicked, const base::Object* owner);

    const WebViewKind& _kind;
    bool _isDestroyed = false;
    bool _impressionTracked = false;
    std::string _identifier;
    std::string _localHostAssetUrl;
    std::string _localContentAssetUrl;
    DisplayedAdInfo _info;
};

/// What an interstitial and a rewarded video do alike: a full-screen show, whose native events go to the controller
/// of `Self`, its answer, a click and letting go. `Self` is the ad itself, and `Interface` the `IAd` it implements.
/// Made for those two alone, in the source file.
template <class Self, class Interface>
class FullScreenWebViewAd : public base::Object, public Interface, public WebViewAdState {
public:
    FullScreenWebViewAd(const WebViewKind& kind, std::string identifier, std::string host, std::string content,
                        DisplayedAdInfo info)
        : WebViewAdState(kind, std::move(identifier), std::move(host), std::move(content), std::move(info)) {}

    void Show() override;
    void Click() override { RunClick(this->Clicked, this); }
    void Destroy() override;
    /// The native layer's answer to a show.
    void OnExecuted(bool success);
};

/// An interstitial of another game.
class Interstitial : public FullScreenWebViewAd<Interstitial, IAd>, public std::enable_shared_from_this<Interstitial> {
public:
    Interstitial(std::string identifier, std::string host, std::string content, DisplayedAdInfo info)
        : FullScreenWebViewAd(INTERSTITIAL_KIND, std::move(identifier), std::move(host), std::move(content),
                              std::move(info)) {}

    /// Raises `Hidden` one frame later.
    void Hide() override;
};

/// A rewarded video of another game.
class Rewarded : public FullScreenWebViewAd<Rewarded, IRewardedAd>, public std::enable_shared_from_this<Rewarded> {
public:
    Rewarded(std::string identifier, std::string host, std::string content, DisplayedAdInfo info)
        : FullScreenWebViewAd(REWARDED_KIND, std::move(identifier), std::move(host), std::move(content),
                              std::move(info)) {}

    void Hide() override { HideWithResult(false); }
    bool GrantReward() const override { return _grantReward; }
    /// One frame later: sets the reward, then raises `HiddenWithResult` and `Hidden`.
    void HideWithResult(bool grantReward);

    base::Event<bool> HiddenWithResult;

private:
    bool _grantReward = false;
};

/// A banner of another game; it can be hidden and shown again until it is destroyed.
class Banner : public base::Object, public IAd, public WebViewAdState, public std::enable_shared_from_this<Banner> {
public:
    Banner(std::string identifier, std::string host, std::string content, DisplayedAdInfo info)
        : WebViewAdState(BANNER_KIND, std::move(identifier), std::move(host), std::move(content), std::move(info)) {}

    void Show() override;
    void Click() override;
    void Hide() override;
    /// Also unloads it natively, once.
    void Destroy() override;
    void OnExecuted(bool success);
    /// Another banner was shown over this one.
    void MarkOverridden() { _isDestroyed = true; }

    /// The native banner class's listener, made at the first show and kept for the process.
    static inline std::shared_ptr<AndroidCallbackHandler> callbackHandler;

private:
    bool _isUnloaded = false;
};

}  // namespace Tessel::CrossPromo
