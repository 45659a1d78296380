#include "rewards/media/image_downloader.h"

#include <algorithm>
#include <deque>

#include "base/log.h"
#include "device/http.h"
#include "engine/render/animated_image.h"
#include "engine/render/texture.h"

namespace {

std::vector<std::shared_ptr<ImageDownloader::ImageData>> cache;
std::vector<ImageDownloader::ImageFetch> waiting;
bool busy = false;

std::shared_ptr<ImageDownloader::ImageData> Cached(std::string_view url) {
    const auto found = std::ranges::find(cache, url, [](const auto& entry) { return std::string_view(entry->URL); });
    return found == cache.end() ? nullptr : *found;
}

/// The picture in `bytes`; throws for bytes that are none.
std::shared_ptr<ImageDownloader::ImageData> Decode(const std::string& url, std::string_view bytes, bool limit) {
    auto entry = std::make_shared<ImageDownloader::ImageData>();
    entry->URL = url;
    if (engine::AnimatedImage::IsGif(bytes)) {
        engine::AnimatedImage::Limits limits;
        limits.maxBytes = ImageDownloader::MAX_BYTES;
        limits.maxFrames = limit ? ImageDownloader::FRAME_CAP : 0;
        for (engine::AnimatedImage::Frame& frame : engine::AnimatedImage::DecodeGif(bytes, limits).frames) {
            entry->frames.push_back(base::MakeShared<engine::Texture>(std::move(frame.image)));
            entry->frames.back()->keepsPixels = false;
            entry->frameDelays.push_back(static_cast<float>(frame.delay) / 1000.f);
        }
        return entry;
    }
    entry->texture = engine::Texture::Decode(bytes);
    if (!entry->texture) throw base::Error("The answer is no PNG, JPEG or GIF picture");
    entry->texture->keepsPixels = false;
    return entry;
}

void Finish(const std::shared_ptr<ImageDownloader::ImageData>& entry, const ImageDownloader::Callback& onComplete) {
    busy = false;
    if (onComplete) {
        try {
            onComplete(entry);
        } catch (const std::exception& error) {
            base::LogError("An image callback failed: {}", error.what());
        }
    }
}

/// Serves one request: from the cache at once, or by a download that ends later. False when it downloads.
bool Serve(ImageDownloader::ImageFetch fetch) {
    busy = true;
    if (const auto entry = Cached(fetch.url)) {
        Finish(entry, fetch.callback);
        return true;
    }
    device::HttpRequest request;
    request.url = fetch.url;
    request.timeoutSeconds = ImageDownloader::TIMEOUT_SECONDS;
    request.idleTimeoutSeconds = ImageDownloader::TIMEOUT_SECONDS;
    request.maxBodyBytes = ImageDownloader::MAX_BYTES;
    device::Http::Send(std::move(request)).Then(nullptr, [fetch](const device::HttpResponse& answer) {
        try {
            if (!answer.isSuccess()) {
                throw base::Error("{}",
                                  answer.error.empty() ? "status " + std::to_string(answer.status) : answer.error);
            }
            auto entry = Decode(fetch.url, answer.body, fetch.limit);
            entry->SetIsReady(true);
            cache.push_back(entry);
            Finish(entry, fetch.callback);
        } catch (const std::exception& error) {
            // Nothing is kept, so that a later request tries again; this one is not answered.
            base::LogError("Could not download the image {}: {}", fetch.url, error.what());
            busy = false;
        }
        ImageDownloader::DoNextFetch();
    });
    return false;
}

}  // namespace

void ImageDownloader::Close() {
    cache.clear();
    waiting.clear();
    busy = false;
}

void ImageDownloader::DownloadIconImage(std::string url, Callback onComplete, bool limit) {
    if (url.empty()) return;
    waiting.push_back({std::move(url), std::move(onComplete), limit});
    DoNextFetch();
}

void ImageDownloader::DoNextFetch() {
    while (!busy && !waiting.empty()) {
        ImageFetch next = std::move(waiting.front());
        waiting.erase(waiting.begin());
        if (!Serve(std::move(next))) return;
    }
}

const std::vector<std::shared_ptr<ImageDownloader::ImageData>>& ImageDownloader::imageCache() { return cache; }

const std::vector<ImageDownloader::ImageFetch>& ImageDownloader::currentFetches() { return waiting; }

bool ImageDownloader::fetching() { return busy; }
