#pragma once

#include <optional>
#include <span>

#include "base/time_span.h"
#include "service_layer/config/config_node.h"

namespace Tessel::Assets {

struct AssetsServerConfig {
    static void Describe(base::TypeBuilder<AssetsServerConfig>& type);

    std::string url;
};

/// One form of a resource, such as a level of quality.
struct AssetsResourceVariant {
    static void Describe(base::TypeBuilder<AssetsResourceVariant>& type);

    std::string identifier;
    std::string resourceName;  ///< The name of its bundle, by which one that is loaded already is found.
    uint32_t requiredVersion = 1;
    std::string serverRelativePath;
    AssetsServerConfig customServerConfig;  ///< Takes the default server's place when it has an address.
    std::string streamingAssetsPath;        ///< A copy that comes with the game.
    uint32_t versionInStreamingAssets = 1;
};

/// A named file of the content server. The lookups throw `ArgumentError` when they find nothing.
struct AssetsResource {
    static void Describe(base::TypeBuilder<AssetsResource>& type);

    bool HasVariants() const { return !variants.empty(); }
    /// The variants, or without any, the default one.
    std::span<const AssetsResourceVariant> GetVariants() const;
    /// The first variant that is among `defaultVariants`, or without any variants, the default one.
    const AssetsResourceVariant& GetDefaultVariant(std::span<const std::string> defaultVariants) const;
    const AssetsResourceVariant& GetVariant(std::string_view variantIdentifier) const;

    std::string identifier;
    AssetsResourceVariant defaultVariant;
    std::vector<AssetsResourceVariant> variants;
};

class AssetsConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "CoreAssets";

    static void Describe(base::TypeBuilder<AssetsConfigNode>& type);

    std::string Key() const override { return CONFIG_KEY; }
    /// Throws `ArgumentError` when there is none.
    const AssetsResource& FindResource(std::string_view name) const;
    /// Fixed at the first call.
    base::TimeSpan TemporaryResourcesRetentionTimeSpan();

    int timeout = 60'000;                 ///< Milliseconds without progress.
    int temporaryResourcesRetention = 7;  ///< Days without use.
    AssetsServerConfig serverConfig;
    std::vector<AssetsResource> resources;

private:
    std::optional<base::TimeSpan> _retention;
};

class AssetsConfig : public AssetsConfigNode {};

}  // namespace Tessel::Assets
