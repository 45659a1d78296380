#pragma once

#include <string>

#include "service_layer/config/config_node.h"

namespace Tessel::CrossPromo {

enum class EditorEventBehaviour { SendSuccessEvents, SendFailedEvents, DoNotSendEvents };
enum class EmbeddedSquareBehaviourOnClick { DoNothing, ShowNextVideo, Hide };

/// What every ad unit is configured with.
struct AdUnitConfiguration {
    static void Describe(base::TypeBuilder<AdUnitConfiguration>& type);

    std::string defaultPlacementIdentifier = "default";
    int adsDownloadedInAdvance = 1;  ///< Ads of each placement whose files are fetched as soon as its queue fills.
};

struct BannerAdUnitConfiguration : AdUnitConfiguration {
    static void Describe(base::TypeBuilder<BannerAdUnitConfiguration>& type);
};
struct InterstitialConfiguration : AdUnitConfiguration {
    static void Describe(base::TypeBuilder<InterstitialConfiguration>& type);
};
struct RewardedConfiguration : AdUnitConfiguration {
    static void Describe(base::TypeBuilder<RewardedConfiguration>& type);
};
struct MoreGamesConfiguration : AdUnitConfiguration {
    static void Describe(base::TypeBuilder<MoreGamesConfiguration>& type);
};
struct InteractiveIconsConfiguration : AdUnitConfiguration {
    static void Describe(base::TypeBuilder<InteractiveIconsConfiguration>& type);
};

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
    static void Describe(base::TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type);

    EmbeddedSquareAdUnitConfiguration() { adsDownloadedInAdvance = 2; }

    EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;
    float nextVideoDelay = 0.5f;  ///< Seconds.
};

/// The section "CrossPromo" of the framework configuration.
class CrossPromoConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "CrossPromo";
    /// The host page's call that pauses its video; shows take it out.
    static constexpr const char* VideoPauseJsCallString = "document.getElementById('main_video').pause();";

    static void Describe(base::TypeBuilder<CrossPromoConfigNode>& type);
    std::string Key() const override { return CONFIG_KEY; }

    std::string waterfallsSource;  ///< Type name of the ad source.
    EmbeddedSquareAdUnitConfiguration embeddedSquareConfiguration;
    BannerAdUnitConfiguration bannerConfiguration;
    InterstitialConfiguration interstitialConfiguration;
    RewardedConfiguration rewardedConfiguration;
    MoreGamesConfiguration moreGamesConfiguration;
    InteractiveIconsConfiguration interactiveIconsConfiguration;
    std::string iosSchemaTranslationUrl = "https://crosspromo.invalid/ios-schemes.json";  ///< Never read on Android.
    int maximumConcurrentDownloads = 3;
    EditorEventBehaviour editorEventBehaviour = EditorEventBehaviour::SendSuccessEvents;  ///< Not read on a device.
    /// Web addresses of the stores, for store links and for knowing a store's redirect.
    std::string googlePlayWebUrl = "https://play.google.com";
    std::string amazonAppstoreWebUrl = "https://www.amazon.com";
};

}  // namespace Tessel::CrossPromo
