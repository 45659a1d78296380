#pragma once

#include <map>

#include "service_layer/core/obsolete_services.h"
#include "service_layer/services/assets/assets_config_node.h"

namespace Tessel::Assets {

class AssetsService : public CoreService, public AssetsModule {
public:
    static void Describe(base::TypeBuilder<AssetsService>& type);

    std::vector<std::string>& GetDefaultVariants() override { return _defaultVariants; }
    base::Shared<IAssetRequest> GetCurrentDownloadRequest(const ResourceId& id) const override;
    void CancelDownload(const ResourceId& id) override;

    bool IsResourceUpToDate(const ResourceId& id) const override;
    void DeleteCachedResource(const ResourceId& id) override;
    void DownloadResource(const ResourceId& id, DownloadCallbacks callbacks) override;
    std::string GetCachedResourcePath(const ResourceId& id) const override;

    void DownloadTemporaryResource(const std::string& url, uint32_t resourceVersion,
                                   DownloadCallbacks callbacks) override;
    bool IsTemporaryResourceUpToDate(const std::string& url, uint32_t resourceVersion) const override;
    void DeleteTemporaryResource(const std::string& url) override;
    std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const override;

    base::Shared<ITextureRequest> LoadTexture(const ResourceId& id, LoadCallbacks<ITextureRequest> callbacks) override;
    base::Shared<ITextureRequest> LoadTemporaryTexture(const std::string& url, uint32_t resourceVersion,
                                                       LoadCallbacks<ITextureRequest> callbacks,
                                                       TextureLoadArgs args) override;
    base::Shared<IBundleRequest> LoadBundle(const ResourceId& id, LoadCallbacks<IBundleRequest> callbacks) override;
    base::Shared<IBundleRequest> LoadTemporaryBundle(const std::string& url, uint32_t resourceVersion,
                                                     LoadCallbacks<IBundleRequest> callbacks) override;

    /// Deletes the resources that are no longer configured, and the temporary ones that have not been used for long.
    void ClearCache();
    /// Those of configured resources; temporary ones run on.
    void CancelAllDownloads();
    const AssetsServerConfig& GetServerConfig(const AssetsResourceVariant& variant) const;

private:
    /// A variant as it is configured now. It is a copy, because a patch may move the original.
    struct Resolved {
        AssetsResourceVariant variant;
        std::string cacheEntry;
        std::string title;  ///< For the log: `"map" variant "hd"`.
    };

    void OnInitialize() override;
    void OnDeinitialize() override;

    Resolved Resolve(const ResourceId& id) const;
    base::Shared<AssetRequest> FindDownload(const Resolved& resource) const;
    base::Shared<AssetFileDownloadRequest> MakeDownload(const Resolved& resource) const;
    /// True when the cache has the required version, which may have to be moved there from its former place first.
    static bool BringIntoCache(const Resolved& resource);
    void StartDownload(const base::Shared<AssetRequest>& request, const Resolved& resource,
                       DownloadCallbacks callbacks);
    void LoadResource(const base::Shared<AssetRequest>& request, const Resolved& resource);
    void LoadTemporaryResource(AssetRequest& request, const std::string& url, uint32_t version) const;

    base::Shared<AssetsConfigNode> _configNode;
    std::vector<std::string> _defaultVariants;
    /// The latest request that downloaded each cache entry.
    std::map<std::string, std::weak_ptr<AssetRequest>> _downloadRequests;
};

}  // namespace Tessel::Assets
