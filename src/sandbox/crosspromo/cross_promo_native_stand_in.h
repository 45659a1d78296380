#pragma once

#include <map>
#include <string>

#include "sandbox/crosspromo/cross_promo_settings.h"
#include "sandbox/sandbox_settings.h"
#include "sdk/cross_promo_native.h"

namespace sandbox {

/// The native web-view layer, which draws nothing yet: it checks each call, journals it and answers with the events
/// of a real one, a frame later at the earliest.
class CrossPromoNativeStandIn : public StandIn, public sdk::ICrossPromoNative {
public:
    explicit CrossPromoNativeStandIn(const SandboxSettings& settings);

    void CallStatic(std::string_view javaClass, std::string_view method, std::vector<std::string> args) override;
    void SetAdEventListener(std::string_view javaClass, Listener listener) override;

private:
    void Show(const std::string& javaClass, const std::vector<std::string>& args, bool isBanner);
    void Raise(const std::string& javaClass, std::string adId, std::string eventId, std::string data) const;

    const CrossPromoSettings& _settings;
    std::map<std::string, Listener, std::less<>> _listeners;
    std::string _shownBanner;  ///< The banner that is loaded, or empty.
};

}  // namespace sandbox
