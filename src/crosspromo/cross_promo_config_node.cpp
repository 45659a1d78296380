/*
 * Describes the cross-promotion settings to reflection, so that the configuration can be turned
 * into typed objects. Each unit's type names AdUnitConfiguration as its base and adds its own
 * fields, if it has some; the root node gathers the units' structures beside the service-wide
 * values. CrossPromoService asks for the whole node at its start.
 */
#include "crosspromo/cross_promo_config_node.h"

#include "base/reflection/type_builder.h"

namespace Tessel::CrossPromo {

// The compiler checks the member pointer but not the string beside it, so a renamed member needs
// both changed.
void AdUnitConfiguration::Describe(base::TypeBuilder<AdUnitConfiguration>& type) {
    type.Field("defaultPlacementIdentifier", &AdUnitConfiguration::defaultPlacementIdentifier)
        .Field("adsDownloadedInAdvance", &AdUnitConfiguration::adsDownloadedInAdvance);
}

void BannerAdUnitConfiguration::Describe(base::TypeBuilder<BannerAdUnitConfiguration>& type) {
    type.Base<AdUnitConfiguration>();
}
void InterstitialConfiguration::Describe(base::TypeBuilder<InterstitialConfiguration>& type) {
    type.Base<AdUnitConfiguration>();
}
void RewardedConfiguration::Describe(base::TypeBuilder<RewardedConfiguration>& type) {
    type.Base<AdUnitConfiguration>();
}
void MoreGamesConfiguration::Describe(base::TypeBuilder<MoreGamesConfiguration>& type) {
    type.Base<AdUnitConfiguration>();
}
void InteractiveIconsConfiguration::Describe(base::TypeBuilder<InteractiveIconsConfiguration>& type) {
    type.Base<AdUnitConfiguration>();
}

// The inherited adsDownloadedInAdvance is described by the base, but here it starts at 2 instead
// of 1, because the constructor sets it.
void EmbeddedSquareAdUnitConfiguration::Describe(base::TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type) {
    type.Base<AdUnitConfiguration>()
        .Field("behaviourOnClick", &EmbeddedSquareAdUnitConfiguration::behaviourOnClick)
        .Field("nextVideoDelay", &EmbeddedSquareAdUnitConfiguration::nextVideoDelay);
}

// A new setting needs a line here as well as its member. The static constants of the class are not
// settings and stay out.
void CrossPromoConfigNode::Describe(base::TypeBuilder<CrossPromoConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("waterfallsSource", &CrossPromoConfigNode::waterfallsSource)
        .Field("embeddedSquareConfiguration", &CrossPromoConfigNode::embeddedSquareConfiguration)
        .Field("bannerConfiguration", &CrossPromoConfigNode::bannerConfiguration)
        .Field("interstitialConfiguration", &CrossPromoConfigNode::interstitialConfiguration)
        .Field("rewardedConfiguration", &CrossPromoConfigNode::rewardedConfiguration)
        .Field("moreGamesConfiguration", &CrossPromoConfigNode::moreGamesConfiguration)
        .Field("interactiveIconsConfiguration", &CrossPromoConfigNode::interactiveIconsConfiguration)
        .Field("iosSchemaTranslationUrl", &CrossPromoConfigNode::iosSchemaTranslationUrl)
        .Field("maximumConcurrentDownloads", &CrossPromoConfigNode::maximumConcurrentDownloads)
        .Field("editorEventBehaviour", &CrossPromoConfigNode::editorEventBehaviour)
        .Field("googlePlayWebUrl", &CrossPromoConfigNode::googlePlayWebUrl)
        .Field("amazonAppstoreWebUrl", &CrossPromoConfigNode::amazonAppstoreWebUrl);
}

}  // namespace Tessel::CrossPromo
