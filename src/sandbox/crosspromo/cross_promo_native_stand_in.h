#pragma once

#include <map>
#include <string>

#include "sandbox/crosspromo/cross_promo_settings.h"
#include "sandbox/crosspromo/promo_view.h"
#include "sandbox/sandbox_settings.h"
#include "sdk/cross_promo_native.h"

namespace sandbox {

/// The native web-view layer. It treats a host page as data: it reads the cached page and creative files that a call
/// names, runs no script, and draws a card, a banner strip or the More Games list. Its events come a frame later at
/// the earliest, as those of a real one.
class CrossPromoNativeStandIn : public StandIn, public sdk::ICrossPromoNative {
public:
    explicit CrossPromoNativeStandIn(const SandboxSettings& settings);

    void CallStatic(std::string_view javaClass, std::string_view method, std::vector<std::string> args) override;
    void SetAdEventListener(std::string_view javaClass,
                            std::shared_ptr<sdk::IWebViewAdEventListener> listener) override;

    /// What is on screen, for tests and the playtest driver; null when nothing is.
    base::Ref<PromoView> card() const { return _card; }
    base::Ref<PromoView> banner() const { return _banner; }

private:
    void Show(const std::string& javaClass, const std::vector<std::string>& args);
    void ShowBanner(const std::string& javaClass, const std::vector<std::string>& args);
    void ShowMoreGames(const std::string& javaClass, const std::vector<std::string>& args);
    void CloseCard(const std::string& javaClass, const std::string& adId, std::string data);
    void Raise(const std::string& javaClass, std::string adId, std::string eventId, std::string data) const;

    const CrossPromoSettings& _settings;
    std::map<std::string, std::shared_ptr<sdk::IWebViewAdEventListener>, std::less<>> _listeners;
    std::string _shownBanner;  ///< The banner that is loaded, or empty.
    base::Ref<PromoView> _card;
    base::Ref<PromoView> _banner;
};

}  // namespace sandbox
