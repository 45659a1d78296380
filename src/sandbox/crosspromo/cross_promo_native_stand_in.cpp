#include "sandbox/crosspromo/cross_promo_native_stand_in.h"

#include <filesystem>

#include "base/json.h"
#include "device/links.h"

namespace sandbox {
namespace {

constexpr std::string_view PACKAGE = "com.stavin.crosspromotion.";

}  // namespace

CrossPromoNativeStandIn::CrossPromoNativeStandIn(const SandboxSettings& settings)
    : StandIn("crossPromoNative"), _settings(settings.crossPromo) {
    sdk::Provide<ICrossPromoNative>(this);
}

void CrossPromoNativeStandIn::SetAdEventListener(std::string_view javaClass, Listener listener) {
    Record("SetAdEventListener", {{"class", javaClass}});
    _listeners.insert_or_assign(std::string(javaClass), std::move(listener));
}

void CrossPromoNativeStandIn::CallStatic(std::string_view javaClass, std::string_view method,
                                         std::vector<std::string> args) {
    Record(
        std::string(javaClass.substr(javaClass.starts_with(PACKAGE) ? PACKAGE.size() : 0)) + "." + std::string(method),
        {{"args", args}});
    const std::string className(javaClass);
    if (method == "ShowInterstitial" || method == "ShowRewarded") return Show(className, args, false);
    if (method == "ShowBanner") return Show(className, args, true);
    if (method == "UnloadBanner") {
        if (!_shownBanner.empty()) Raise(className, std::exchange(_shownBanner, {}), "unloaded", "");
        return;
    }
    if (method == "Open" && args.size() == 2) {
        // The store bridge: the store app, else the store's page.
        device::Links::Open(args[1]);
    }
}

void CrossPromoNativeStandIn::Show(const std::string& javaClass, const std::vector<std::string>& args, bool isBanner) {
    if (args.size() != 3) return;
    const std::string& adId = args[0];
    std::error_code error;
    const bool pageExists = std::filesystem::is_regular_file(args[1], error);
    const bool replacementsRead = base::Json::parse(args[2], nullptr, false).is_object();
    if (isBanner && !_shownBanner.empty() && _shownBanner != adId) Raise(javaClass, _shownBanner, "override", "");
    if (isBanner) _shownBanner = adId;
    const bool canShow = pageExists && replacementsRead;
    const bool isRewarded = javaClass.ends_with("WebViewRewarded");
    Answer(
        _settings.show,
        [this, javaClass, adId, canShow, isBanner, isRewarded] {
            Raise(javaClass, adId, "shown", canShow ? "true" : "false");
            if (!canShow || isBanner) return;
            Later(_settings.duration,
                  [this, javaClass, adId, isRewarded] { Raise(javaClass, adId, "hidden", isRewarded ? "true" : ""); });
        },
        [this, javaClass, adId] { Raise(javaClass, adId, "shown", "false"); });
}

void CrossPromoNativeStandIn::Raise(const std::string& javaClass, std::string adId, std::string eventId,
                                    std::string data) const {
    const auto listener = _listeners.find(javaClass);
    if (listener == _listeners.end() || !listener->second) return;
    Record("event", {{"class", javaClass}, {"adId", adId}, {"event", eventId}, {"data", data}});
    listener->second(adId, eventId, data);
}

}  // namespace sandbox
