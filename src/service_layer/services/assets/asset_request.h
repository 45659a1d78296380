#pragma once

#include <filesystem>

#include "base/routine.h"
#include "service_layer/services/assets/asset_file_download_request.h"

namespace engine {
class Texture;
}

namespace Tessel::Assets {

class AssetBundle;

enum class AssetRequestState { Idle, Downloading, Loading };

/// What a caller sees of a resource on its way: downloaded when it has to be, and then loaded.
class IAssetRequest {
public:
    virtual ~IAssetRequest() = default;

    virtual AssetRequestState State() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    virtual const std::string& Error() const = 0;
    /// An `AssetsRequestStatusCode`.
    virtual int StatusCode() const = 0;
    /// From 0 to 1, of the download and then of the load.
    virtual float Progress() const = 0;
    /// Only a request that is downloading can be cancelled.
    virtual void CancelDownload() = 0;
};

class ITextureRequest : public virtual IAssetRequest {
public:
    virtual base::Shared<engine::Texture> LoadedTexture() const = 0;

    base::Event<ITextureRequest&> Finished;
    base::Event<ITextureRequest&> ProgressUpdated;
};

class IBundleRequest : public virtual IAssetRequest {
public:
    virtual base::Shared<AssetBundle> Bundle() const = 0;

    base::Event<IBundleRequest&> Finished;
    base::Event<IBundleRequest&> ProgressUpdated;
};

/// A request that only downloads, and the base of those that also load. It finishes once. Own it by a `Shared`.
class AssetRequest : public virtual IAssetRequest, public std::enable_shared_from_this<AssetRequest> {
public:
    AssetRequestState State() const override { return _state; }
    bool IsDone() const override { return _isDone; }
    bool IsSuccessful() const override { return _isDone && _statusCode == AssetsRequestStatusCode::Success; }
    const std::string& Error() const override { return _error; }
    int StatusCode() const override { return _statusCode; }
    float Progress() const override { return _progress; }
    void CancelDownload() override;

    /// Runs the download and then loads its file. `callbacks` hear of the download after this request has.
    void Download(base::Shared<IAssetFileDownloadRequest> download, DownloadCallbacks callbacks);
    void LoadFromFile(const std::filesystem::path& file);
    void Succeed();
    void Fail(int statusCode, std::string error);

protected:
    /// Ends in `Succeed` or `Fail`, at once or later.
    virtual void Load(const std::filesystem::path& /*file*/) { Succeed(); }
    virtual void OnProgressUpdated() {}
    virtual void OnFinished() {}

    void SetProgress(float progress);

private:
    void Finish(int statusCode, std::string error);

    base::Shared<IAssetFileDownloadRequest> _fileDownloadRequest;
    AssetRequestState _state = AssetRequestState::Idle;
    std::string _error;
    int _statusCode = AssetsRequestStatusCode::Success;
    float _progress = 0;
    bool _isDone = false;
};

struct TextureLoadArgs {
    static constexpr int DEFAULT_FORMAT = 72;
    static constexpr int ALL_MIP_LEVELS = -1;

    int Format = DEFAULT_FORMAT;  ///< The engine keeps every picture uncompressed, and warns of any other wish.
    int MipCount = ALL_MIP_LEVELS;
    bool Linear = false;
};

class TextureRequest : public AssetRequest, public ITextureRequest {
public:
    explicit TextureRequest(TextureLoadArgs args) : _args(args) {}

    base::Shared<engine::Texture> LoadedTexture() const override { return _loadedTexture; }

private:
    void Load(const std::filesystem::path& file) override;
    void OnProgressUpdated() override { ProgressUpdated.Raise(*this); }
    void OnFinished() override { Finished.Raise(*this); }

    TextureLoadArgs _args;
    base::Shared<engine::Texture> _loadedTexture;
};

class BundleRequest : public AssetRequest, public IBundleRequest {
public:
    base::Shared<AssetBundle> Bundle() const override { return _bundle; }
    /// Succeeds with the bundle, or fails without one.
    void FinishWith(base::Shared<AssetBundle> bundle);

private:
    void Load(const std::filesystem::path& file) override;
    void OnProgressUpdated() override { ProgressUpdated.Raise(*this); }
    void OnFinished() override { Finished.Raise(*this); }

    static base::Routine LoadOverFrames(base::Shared<BundleRequest> request, std::filesystem::path file);

    base::Shared<AssetBundle> _bundle;
};

}  // namespace Tessel::Assets
