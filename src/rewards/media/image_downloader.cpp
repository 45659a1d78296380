#include "rewards/media/image_downloader.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "base/log.h"
#include "device/http.h"
#include "engine/render/animated_image.h"
#include "engine/render/packed_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

namespace {

std::vector<std::shared_ptr<ImageDownloader::ImageData>> cache;
std::vector<ImageDownloader::ImageFetch> waiting;
bool busy = false;

std::shared_ptr<ImageDownloader::ImageData> Cached(std::string_view url) {
    const auto found = std::ranges::find(cache, url, [](const auto& entry) { return std::string_view(entry->URL); });
    return found == cache.end() ? nullptr : *found;
}

/// For each pixel of a row or column `to` long, the pixels of one `from` long that it covers, with their shares.
std::vector<std::vector<std::pair<int, float>>> Coverage(int from, int to) {
    std::vector<std::vector<std::pair<int, float>>> covered(to);
    const double step = static_cast<double>(from) / to;
    for (int index = 0; index < to; ++index) {
        const double begin = index * step;
        const double end = std::min((index + 1) * step, static_cast<double>(from));
        for (int source = static_cast<int>(begin); source < end; ++source) {
            const double share = std::min(end, source + 1.0) - std::max(begin, static_cast<double>(source));
            if (share > 0) covered[index].emplace_back(source, static_cast<float>(share / step));
        }
    }
    return covered;
}

/// `image` at most `largest` pixels on either side, in its proportions. Each pixel is the mean of those it covers,
/// weighed by their alpha, as GL's filtering of premultiplied colours would mix them.
engine::Image Shrunk(engine::Image image, int largest) {
    const base::Vec2i from = image.size();
    const float scale = static_cast<float>(largest) / static_cast<float>(std::max(from.x, from.y));
    if (scale >= 1) return image;
    const base::Vec2i to = glm::max(base::Vec2i(glm::round(base::Vec2(from) * scale)), base::Vec2i(1));
    const auto columns = Coverage(from.x, to.x);
    const auto rows = Coverage(from.y, to.y);
    // A row of the source, premultiplied, into the new width; each is needed by one or two rows of the result, so
    // they are made as those need them, not all at once.
    std::vector<glm::vec4> narrow(to.x);
    const auto narrowRow = [&](int y) {
        for (int x = 0; x < to.x; ++x) {
            glm::vec4 sum(0);
            for (const auto& [source, share] : columns[x]) {
                const engine::Pixel& pixel = image.at(source, y);
                const float alpha = pixel.a / 255.f;
                sum += share * glm::vec4(pixel.r * alpha, pixel.g * alpha, pixel.b * alpha, pixel.a);
            }
            narrow[x] = sum;
        }
    };
    std::vector<glm::vec4> sums(to.x);
    engine::Image shrunk(to);
    for (int y = 0; y < to.y; ++y) {
        std::ranges::fill(sums, glm::vec4(0));
        for (const auto& [source, share] : rows[y]) {
            narrowRow(source);
            for (int x = 0; x < to.x; ++x) sums[x] += share * narrow[x];
        }
        for (int x = 0; x < to.x; ++x) {
            const glm::vec4 sum = sums[x];
            const glm::vec3 straight = sum.a > 0 ? glm::vec3(sum) * (255.f / sum.a) : glm::vec3(0);
            const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f)); };
            shrunk.at(x, y) = {byte(straight.r), byte(straight.g), byte(straight.b), byte(sum.a)};
        }
    }
    return shrunk;
}

/// The picture in `bytes`; throws for bytes that are none.
std::shared_ptr<ImageDownloader::ImageData> Decode(const std::string& url, std::string_view bytes, bool limit) {
    auto entry = std::make_shared<ImageDownloader::ImageData>();
    entry->URL = url;
    const int largest = ImageDownloader::LargestShownPixels();
    if (engine::AnimatedImage::IsGif(bytes)) {
        engine::AnimatedImage::Limits limits;
        limits.maxBytes = ImageDownloader::MAX_BYTES;
        limits.maxFrames = limit ? ImageDownloader::FRAME_CAP : 0;
        // Each frame is shrunk as it comes, so that only one is ever held at its full size, and is kept packed: the
        // frames take turns in one GL copy, as one is shown at a time.
        const auto turns = std::make_shared<engine::PackedTexture::Turns>();
        engine::AnimatedImage::DecodeGif(bytes, limits, [&](engine::AnimatedImage::Frame frame) {
            entry->frames.push_back(
                base::MakeShared<engine::PackedTexture>(Shrunk(std::move(frame.image), largest), turns));
            entry->frameDelays.push_back(static_cast<float>(frame.delay) / 1000.f);
        });
        return entry;
    }
    std::optional<engine::Image> still = engine::Image::Decode(bytes);
    if (!still) throw base::Error("The answer is no PNG, JPEG or GIF picture");
    entry->texture = base::MakeShared<engine::Texture>(Shrunk(std::move(*still), largest));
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

int ImageDownloader::LargestShownPixels() {
    // The rewards screens stand on a canvas of the default reference sizes.
    const float pixelsPerUnit = engine::Canvas::ScaleFactorFor({1080, 1920}, {1920, 1440});
    return std::max(1, static_cast<int>(std::ceil(LARGEST_SHOWN_UNITS * pixelsPerUnit)));
}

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
