/*
 * Binds the names used in the asset config to fields, and looks up resources and their variants. A
 * caller goes from a name to a resource with `FindResource`, and from there to a variant by its
 * identifier or by a list of preferred ones. The references and spans returned point into the
 * config's own storage, so they hold only while it lives and its lists stay unchanged.
 */
#include "service_layer/services/assets/assets_config_node.h"

#include <algorithm>

#include "base/reflection/type_builder.h"
#include "service_layer/core/exceptions.h"

namespace Tessel::Assets {

void AssetsServerConfig::Describe(base::TypeBuilder<AssetsServerConfig>& type) {
    type.Field("url", &AssetsServerConfig::url);
}

void AssetsResourceVariant::Describe(base::TypeBuilder<AssetsResourceVariant>& type) {
    type.Field("identifier", &AssetsResourceVariant::identifier)
        .Field("resourceName", &AssetsResourceVariant::resourceName)
        .Field("requiredVersion", &AssetsResourceVariant::requiredVersion)
        .Field("serverRelativePath", &AssetsResourceVariant::serverRelativePath)
        .Field("customServerConfig", &AssetsResourceVariant::customServerConfig)
        .Field("streamingAssetsPath", &AssetsResourceVariant::streamingAssetsPath)
        .Field("versionInStreamingAssets", &AssetsResourceVariant::versionInStreamingAssets);
}

void AssetsResource::Describe(base::TypeBuilder<AssetsResource>& type) {
    type.Field("identifier", &AssetsResource::identifier)
        .Field("defaultVariant", &AssetsResource::defaultVariant)
        .Field("variants", &AssetsResource::variants);
}

std::span<const AssetsResourceVariant> AssetsResource::GetVariants() const {
    if (HasVariants()) return variants;
    // A span of one over the member itself, so callers can loop the same way in both cases and
    // nothing is copied.
    return {&defaultVariant, 1};
}

const AssetsResourceVariant& AssetsResource::GetDefaultVariant(std::span<const std::string> defaultVariants) const {
    if (!HasVariants()) return defaultVariant;
    // The order of `variants` decides, not that of `defaultVariants`: with variants "low", "high"
    // and defaults "high", "low" the result is "low". If none matches, it throws and does not fall
    // back on `defaultVariant`.
    const auto found = std::ranges::find_first_of(variants, defaultVariants, {}, &AssetsResourceVariant::identifier);
    if (found != variants.end()) return *found;
    throw ArgumentError(
        "Resource with identifier \"{0}\" contains at least one variant. None from default variants were found. Use "
        "GetVariant with variantName instead.",
        identifier);
}

// Searches `variants` alone, so a resource without variants throws even for the identifier of its
// `defaultVariant`.
const AssetsResourceVariant& AssetsResource::GetVariant(std::string_view variantIdentifier) const {
    const auto found = std::ranges::find(variants, variantIdentifier, &AssetsResourceVariant::identifier);
    if (found != variants.end()) return *found;
    throw ArgumentError(R"(Variant with identifier "{0}" does not exist in "{1}" resource.)", variantIdentifier,
                        identifier);
}

void AssetsConfigNode::Describe(base::TypeBuilder<AssetsConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("timeout", &AssetsConfigNode::timeout)
        .Field("temporaryResourcesRetention", &AssetsConfigNode::temporaryResourcesRetention)
        .Field("serverConfig", &AssetsConfigNode::serverConfig)
        .Field("resources", &AssetsConfigNode::resources);
}

const AssetsResource& AssetsConfigNode::FindResource(std::string_view name) const {
    // Names must match exactly, letter case included. Of two resources with the same identifier,
    // the earlier one is found.
    const auto found = std::ranges::find(resources, name, &AssetsResource::identifier);
    if (found != resources.end()) return *found;
    throw ArgumentError("Could not find resource named \"{0}\" in Assets config.", name);
}

// Turns the number of days, 7 unless configured, into a time span and keeps it. The config has to
// be filled in before the first call, as later changes to `temporaryResourcesRetention` have no
// effect here.
base::TimeSpan AssetsConfigNode::TemporaryResourcesRetentionTimeSpan() {
    if (!_retention) _retention = base::TimeSpan::FromDays(temporaryResourcesRetention);
    return *_retention;
}

}  // namespace Tessel::Assets
