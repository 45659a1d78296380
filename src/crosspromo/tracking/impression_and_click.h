#pragma once

#include <optional>
#include <string>

#include "crosspromo/interfaces.h"

namespace Tessel::CrossPromo {

/// Calls each impression address of an ad, trying each up to three times.
class DefaultImpressionTarget : public base::Object, public IImpressionTarget {
public:
    static void Describe(base::TypeBuilder<DefaultImpressionTarget>& type);

    int Priority() const override { return 0; }
    void Initialize() override {}
    void Deinitialize() override {}
    base::Future<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo) override;

    /// Raised once for each impression address.
    static inline base::Event<const DisplayedAdInfo&> Impression;
};

/// Tracks a click and opens the web or store page, or the store that a tracking address redirects to.
class ClickTargetUsingV3Waterfall : public base::Object, public IClickTarget {
public:
    explicit ClickTargetUsingV3Waterfall(int priority = 100) : _priority(priority) {}

    int Priority() const override { return _priority; }
    void Initialize() override { _isInitialized = true; }
    void Deinitialize() override {}
    base::Future<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo adInfo) override;

    static bool IsRedirect(std::string_view url) { return url.find("redirect=true") != std::string_view::npos; }

    static inline base::Event<const DisplayedAdInfo&> Click;

private:
    // Static: a click runs on after the service has replaced its handler at shutdown.
    static base::Routine ClickFlow(DisplayedAdInfo adInfo, base::Future<bool> result);
    static base::Task<bool> HandleClickTrackingUrlsAndroid(DisplayedAdInfo adInfo, bool openRedirects);
    static base::Task<std::optional<std::string>> MakeRequestAndCheckForRedirect(std::string url,
                                                                                 bool checkForRedirect);

    int _priority;
    bool _isInitialized = false;
};

/// Keeps the games that are installed out of rotation.
class LocalAdFilter : public base::Object, public IAdFilter {
public:
    void Initialize() override {}
    void Deinitialize() override {}
    bool CanShowAd(const AdFilterArgs& args) override;
};

/// Opens a promoted game's store page through the native store bridge.
class AndroidStore {
public:
    static void OpenStore(const DisplayedAdInfo& adInfo);
    static void OpenStore(const std::string& bundleId, const std::string& vendorBundleId, const std::string& utmSource);
    /// Throws `ArgumentError` for a store that is not supported.
    static std::string GetStoreLink(const std::string& bundleId, const std::string& vendorBundleId,
                                    const std::string& utmSource);

    /// The stores' web addresses, from the configuration.
    static inline std::string googlePlayWebUrl = "https://play.google.com";
    static inline std::string amazonAppstoreWebUrl = "https://www.amazon.com";
};

/// Starts a routine on the framework's host, or drops it with a warning when there is none.
void StartOnHost(base::Routine routine);

}  // namespace Tessel::CrossPromo
