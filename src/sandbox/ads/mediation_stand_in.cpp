/*
 * Plays an ad mediation service with test ads, raising the events a caller expects from
 * interstitials, rewarded videos and banners. Loads and shows are answered as the settings choose:
 * a load sets a flag or opens the banner, and a show uses the flag up and opens a test ad whose
 * clicks and closing become events. Videos load themselves, first after initialization and again
 * after each show; interstitials and banners wait to be asked for. Each ad that opens also raises
 * one shared impression event.
 */
#include "sandbox/ads/mediation_stand_in.h"

#include <algorithm>

#include "base/enum_names.h"
#include "engine/assets/assets.h"
#include "sandbox/ads/test_ad.h"

namespace sandbox {
namespace {

constexpr const char* NO_FILL = "No test ad to show";
constexpr const char* SHOW_FAILED = "The test ad could not be shown";
constexpr const char* BANNER_PLACEMENT = "DefaultBanner";

template <class Ad>
base::Ref<Ad> Open(const std::string& screen) {
    const auto original = engine::Assets::LoadTemplate("screens/sandbox/" + screen);
    const auto object = engine::Instantiate(original);
    // Gives the copy the template's own name.
    object->setName(original->name());
    object->MarkPersistent();
    return object->GetComponent<Ad>();
}

}  // namespace

MediationStandIn::MediationStandIn(const SandboxSettings& settings) : StandIn("mediation"), _settings(settings) {
    sdk::Provide<IMediation>(this);
}

void MediationStandIn::SetMetaData(std::string_view key, std::string_view value) {
    Record("setMetaData", {{"key", key}, {"value", value}});
}

void MediationStandIn::SetSegment(const Segment& customValues) {
    Record("setSegment", TextsToJson(customValues));
    // Goes through Later even without a delay, so the event is not raised directly by this method.
    Later(0, [this] { segmentReceived.Raise("test"); });
}

void MediationStandIn::Initialize(std::string_view /*appKey*/) {
    Record("initialize");
    const auto succeed = [this] {
        // Raised before the first video is loaded, so listeners that join here do not miss its
        // availability.
        initializationCompleted.Raise();
        LoadVideo();
    };
    // The service has no way to report a start that failed.
    Answer(_settings.ads.start, succeed, nullptr);
}

bool MediationStandIn::IsCapped(std::string_view placement) const {
    return std::ranges::count(_settings.ads.cappedPlacements, placement) > 0;
}

// With `fill` off, both possible answers are the failure, so no ad loads even where `load` is set
// to succeed.
void MediationStandIn::Load(base::Action<> loaded, base::Action<> failed) const {
    // A failure is slow, as over a network: a banner that failed is asked for again at once.
    const auto failLater = [this, failed = std::move(failed)] { Later(_settings.ads.noFillDelay, failed); };
    Answer(_settings.ads.load, _settings.ads.fill ? std::move(loaded) : failLater, failLater);
}

void MediationStandIn::Show(bool isLoaded, std::string screen, base::Action<FullscreenTestAd&> opened,
                            base::Action<> failed) {
    const auto open = [=, this] {
        // Tested when the answer comes, not at the call, because another full screen ad may have
        // opened in between. Only one can be open at a time.
        if (!isLoaded || _fullscreenAd) return failed();
        _fullscreenAd = Open<FullscreenTestAd>(screen);
        _fullscreenAd->Play(_settings.ads.duration);
        opened(*_fullscreenAd);
    };
    Answer(_settings.ads.show, open, failed);
}

sdk::AdImpression MediationStandIn::Impression(const std::string& adUnit, const std::string& placement) const {
    // A unit without an entry yields no revenue value at all, which differs from an entry of 0.
    const double* revenue = _settings.ads.revenue.Find(adUnit);
    return {.adUnit = adUnit,
            .adNetwork = "testnetwork",
            .instanceName = "Test " + adUnit,
            .placement = placement,
            .country = "US",
            .precision = "BID",
            .revenue = revenue ? std::optional(*revenue) : std::nullopt};
}

void MediationStandIn::LoadInterstitial() {
    Record("loadInterstitial");
    const auto loaded = [this] {
        // Set before the event, so a listener that shows the ad at once finds it loaded.
        _hasInterstitial = true;
        interstitial.ready.Raise();
    };
    Load(loaded, [this] { interstitial.loadFailed.Raise(NO_FILL); });
}

void MediationStandIn::ShowInterstitial(const std::string& placement) {
    Record("showInterstitial", {{"placement", placement}});
    const auto opened = [this, impression = Impression("interstitial", placement)](FullscreenTestAd& ad) {
        ad.onClicked.Add(this, [this] { interstitial.clicked.Raise(); });
        ad.onClosed.Add(this, [this] { interstitial.closed.Raise(); });
        interstitial.opened.Raise();
        interstitial.showSucceeded.Raise(impression);
        _impressions.Raise(impression);
    };
    // The exchange uses the loaded ad up even when showing fails; another show needs a new
    // LoadInterstitial.
    Show(std::exchange(_hasInterstitial, false), "test_interstitial", opened,
         [this] { interstitial.showFailed.Raise(SHOW_FAILED); });
}

// A failed load starts the next one, after noFillDelay and with no limit on attempts. Availability
// is raised only when the flag turns from false to true, so a load that finds a video already
// there stays silent.
void MediationStandIn::LoadVideo() {
    const auto loaded = [this] {
        if (!std::exchange(_hasVideo, true)) video.availabilityChanged.Raise(true);
    };
    Load(loaded, [this] { LoadVideo(); });
}

void MediationStandIn::ShowRewardedVideo(const std::string& placement) {
    Record("showRewardedVideo", {{"placement", placement}});
    const sdk::AdImpression impression = Impression("rewarded_video", placement);
    // The reward comes before the closing event, and only for a video watched to its end; one
    // closed early raises `closed` alone. Either way the next video is loaded.
    const auto closed = [this, impression](bool wasFinished) {
        if (wasFinished) {
            video.ended.Raise();
            video.rewarded.Raise(impression);
        }
        video.closed.Raise();
        LoadVideo();
    };
    const auto opened = [this, impression, closed](FullscreenTestAd& ad) {
        ad.onClosed.Add(this, closed);
        video.availabilityChanged.Raise(false);
        video.opened.Raise();
        video.started.Raise();
        _impressions.Raise(impression);
    };
    const auto failed = [this] {
        video.showFailed.Raise(SHOW_FAILED);
        // The show has used up the loaded video, so a replacement is loaded after a failure too.
        LoadVideo();
    };
    Show(std::exchange(_hasVideo, false), "test_video", opened, failed);
}

void MediationStandIn::LoadBanner(sdk::BannerSize size, sdk::BannerPosition position) {
    Record("loadBanner", {{"size", base::EnumName(size)}, {"position", base::EnumName(position)}});
    Load([this] { OpenBanner(); }, [this] { banner.loadFailed.Raise(NO_FILL); });
}

void MediationStandIn::OpenBanner() {
    const sdk::AdImpression impression = Impression("banner", BANNER_PLACEMENT);
    // A new banner replaces the old one; otherwise both would stay on screen.
    if (_banner) _banner->object().Destroy();
    _banner = Open<TestAd>("test_banner");
    // A click opens no page, so its presentation and dismissal are reported one straight after the
    // other.
    _banner->onClicked.Add(this, [this, impression] {
        banner.clicked.Raise();
        banner.screenPresented.Raise(impression);
        banner.screenDismissed.Raise();
    });
    banner.loaded.Raise();
    _impressions.Raise(impression);
}

void MediationStandIn::DisplayBanner() {
    Record("displayBanner");
    // Without a loaded banner the call is only recorded and has no effect on one that loads later.
    if (_banner) _banner->object().SetActive(true);
}

void MediationStandIn::HideBanner() {
    Record("hideBanner");
    if (_banner) _banner->object().SetActive(false);
}

void MediationStandIn::DestroyBanner() {
    Record("destroyBanner");
    // The reference is emptied along with the banner, so a later display, hide or destroy finds
    // none and only records.
    if (_banner) std::exchange(_banner, nullptr)->object().Destroy();
}

}  // namespace sandbox
