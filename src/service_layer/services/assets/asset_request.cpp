/*
 * Takes a resource through its download and its load, and tells listeners of progress and of the
 * end. A successful download hands its destination to `LoadFromFile`, which calls the virtual
 * `Load`: a texture is decoded within that call, while a bundle is unpacked over frames by a
 * routine. Both outcomes, and cancelling, meet in `Finish`.
 */
#include "service_layer/services/assets/asset_request.h"

#include "engine/render/texture.h"
#include "engine/scene/waits.h"
#include "service_layer/core/core.h"
#include "service_layer/log/log.h"
#include "service_layer/services/assets/asset_bundle.h"
#include "service_layer/services/host/i_engine_host_service.h"
#include "service_layer/util/file_utility.h"

namespace Tessel::Assets {

using base::Shared;
using Status = AssetsRequestStatusCode;

// Puts a handler of its own before each of the caller's. The handlers hold this request by `self`,
// so it lives as long as they do; `shared_from_this` needs it to be owned by a `Shared` already.
void AssetRequest::Download(Shared<IAssetFileDownloadRequest> download, DownloadCallbacks callbacks) {
    _state = AssetRequestState::Downloading;
    _fileDownloadRequest = std::move(download);
    // Once the request has been cancelled, what becomes of the transfer is no concern of its own.
    const auto self = shared_from_this();
    const auto progressed = [self, then = callbacks.progressChangedTo](float progress) {
        if (!self->_isDone) self->SetProgress(progress);
        if (then) then(progress);
    };
    const auto succeeded = [self, then = callbacks.succeeded](const IAssetFileDownloadRequest& ended) {
        if (!self->_isDone) self->LoadFromFile(ended.DestinationPath());
        if (then) then(ended);
    };
    const auto failed = [self, then = callbacks.failed](const IAssetFileDownloadRequest& ended) {
        if (!self->_isDone) self->Fail(ended.StatusCode(), ended.Error());
        if (then) then(ended);
    };
    // The callbacks may run within this call when nothing has to be downloaded, so the state and
    // the download are set beforehand.
    _fileDownloadRequest->StartDownload({progressed, succeeded, failed});
}

void AssetRequest::LoadFromFile(const std::filesystem::path& file) {
    _state = AssetRequestState::Loading;
    Load(file);
}

void AssetRequest::CancelDownload() {
    if (_state != AssetRequestState::Downloading) {
        return Log::Warning("Cannot cancel request which is currently not downloading file.");
    }
    _fileDownloadRequest->CancelDownload();
    // Finishes without waiting for the transfer. When that ends later, the `_isDone` checks in
    // `Download` keep it from finishing the request again, though the caller's callbacks still
    // run.
    Finish(Status::ClientClosedRequest, Status::GetMessage(Status::ClientClosedRequest));
}

void AssetRequest::Succeed() {
    Log::Info("Asset request has been completed.");
    Finish(Status::Success, "");
}

// Without a message the given code is dropped too, and `UnknownError` takes its place.
void AssetRequest::Fail(int statusCode, std::string error) {
    if (error.empty()) {
        Log::Error("Asset request finished with an unknown error.");
        return Finish(Status::UnknownError, "Unknown texture request error.");
    }
    Log::ErrorFormat("Asset request finished with an error: \"{0}\".", error);
    Finish(statusCode, std::move(error));
}

// The outcome is stored before listeners are told, so one that hears of progress 1 already finds
// `IsDone` true.
void AssetRequest::Finish(int statusCode, std::string error) {
    _statusCode = statusCode;
    _error = std::move(error);
    _isDone = true;
    _state = AssetRequestState::Idle;
    SetProgress(1);
    OnFinished();
}

void AssetRequest::SetProgress(float progress) {
    _progress = progress;
    OnProgressUpdated();
}

void TextureRequest::Load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = FileUtility::ReadBinaryFile(file, TargetDirectory::Global);
    if (!bytes) Log::WarningFormat("Resource \"{0}\" is read as null, please check if file exist.", file.string());
    if (_args.Format != TextureLoadArgs::DEFAULT_FORMAT) {
        Log::WarningFormat("Current platform does not support this format {0}. The texture will be decompressed.",
                           _args.Format);
    }
    // Without bytes the texture stays null and takes the same failure path as a picture that
    // cannot be decoded.
    if (bytes) _loadedTexture = engine::Texture::Decode(*bytes);
    if (!_loadedTexture) {
        return Fail(Status::ResourceLoadFailed,
                    "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
    }
    // A `MipCount` of 1 gives bilinear filtering; the default of -1, for all levels, gives
    // trilinear. It is set before `Succeed`, whose event lets listeners fetch the texture.
    _loadedTexture->filter = _args.MipCount == 1 ? engine::TextureFilter::Bilinear : engine::TextureFilter::Trilinear;
    _loadedTexture->keepsPixels = false;
    Log::InfoFormat("Loaded Texture from path {0}.", file.string());
    Succeed();
}

void BundleRequest::Load(const std::filesystem::path& file) {
    const auto host = Core::EngineHost();
    // The host runs the routine, so without an initialized one the request fails at once.
    if (!host || !host->IsInitialized()) return FinishWith(nullptr);
    host->StartRoutine(LoadOverFrames(std::static_pointer_cast<BundleRequest>(shared_from_this()), file));
}

// The parameters are taken by value because the routine outlives the call in `Load`: its frame
// keeps its own copies, and with them the request.
base::Routine BundleRequest::LoadOverFrames(Shared<BundleRequest> request, std::filesystem::path file) {
    AssetBundleLoad load(file);
    while (!load.isDone()) {
        request->SetProgress(load.progress());
        co_await engine::NextFrame();
        // Leaves the load unfinished, so `bundle()` is null below and the request ends as failed.
        if (Core::IsDeinitializing()) break;
        load.Step();
    }
    request->FinishWith(load.bundle());
}

void BundleRequest::FinishWith(Shared<AssetBundle> bundle) {
    // Stored first, so that listeners to `Finished` can already read it.
    _bundle = std::move(bundle);
    if (_bundle) return Succeed();
    Fail(Status::ResourceLoadFailed,
         "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
}

}  // namespace Tessel::Assets
