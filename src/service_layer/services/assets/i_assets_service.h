#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service_layer/core/core_service.h"
#include "service_layer/services/assets/asset_request.h"

namespace Tessel::Assets {

/// Names a configured resource: `"map"` for its default variant, or `{"map", "hd"}`.
struct ResourceId {
    ResourceId(const char* resource) : resource(resource) {}
    ResourceId(std::string resource) : resource(std::move(resource)) {}
    ResourceId(std::string resource, std::string variant)
        : resource(std::move(resource)), variant(std::move(variant)) {}

    std::string resource;
    std::optional<std::string> variant;
};

/// Subscribed before the work starts, so they also hear of a request that ends at once. Each may be empty.
template <class Request>
struct LoadCallbacks {
    base::Action<Request&> ended;
    base::Action<Request&> progressUpdated;
};

/// Downloads files into a versioned cache, and loads them. Resources are named in the configuration and kept until
/// their required version rises; a temporary resource is any address, kept while it is used.
/// An unknown resource or variant throws `ArgumentError`.
class IAssetsService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IAssetsService>& type);

    /// The variants that are chosen when a caller names none.
    virtual std::vector<std::string>& GetDefaultVariants() = 0;
    void AddDefaultVariant(std::string identifier) { GetDefaultVariants().push_back(std::move(identifier)); }

    bool IsDownloadingResource(const ResourceId& id) const { return GetCurrentDownloadRequest(id) != nullptr; }
    virtual base::Shared<IAssetRequest> GetCurrentDownloadRequest(const ResourceId& id) const = 0;
    virtual void CancelDownload(const ResourceId& id) = 0;

    /// True also when the game came with a copy that is recent enough.
    virtual bool IsResourceUpToDate(const ResourceId& id) const = 0;
    virtual void DeleteCachedResource(const ResourceId& id) = 0;
    virtual void DownloadResource(const ResourceId& id, DownloadCallbacks callbacks = {}) = 0;
    /// Absolute.
    virtual std::string GetCachedResourcePath(const ResourceId& id) const = 0;

    virtual void DownloadTemporaryResource(const std::string& url, uint32_t resourceVersion,
                                           DownloadCallbacks callbacks = {}) = 0;
    virtual bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t resourceVersion) const = 0;
    virtual void DeleteTemporaryResource(const std::string& url) = 0;
    /// Absolute; nothing when it is not cached.
    virtual std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const = 0;

    virtual base::Shared<ITextureRequest> LoadTexture(const ResourceId& id,
                                                      LoadCallbacks<ITextureRequest> callbacks = {}) = 0;
    virtual base::Shared<ITextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t resourceVersion,
                                                               LoadCallbacks<ITextureRequest> callbacks = {},
                                                               TextureLoadArgs args = {}) = 0;
    virtual base::Shared<IBundleRequest> LoadBundle(const ResourceId& id,
                                                    LoadCallbacks<IBundleRequest> callbacks = {}) = 0;
    virtual base::Shared<IBundleRequest> LoadTemporaryBundle(const std::string& url, uint32_t resourceVersion,
                                                             LoadCallbacks<IBundleRequest> callbacks = {}) = 0;

    bool IsBundleUpToDate(const ResourceId& id) const { return IsResourceUpToDate(id); }
    void DeleteCachedBundle(const ResourceId& id) { DeleteCachedResource(id); }
    void DownloadBundle(const ResourceId& id, DownloadCallbacks callbacks = {}) {
        DownloadResource(id, std::move(callbacks));
    }
};

}  // namespace Tessel::Assets
