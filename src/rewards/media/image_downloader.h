#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"

namespace engine {
class Texture;
}

/// The rewards client's pictures from the network: one download at a time, later requests waiting in arrival order,
/// and every picture kept in memory by its exact address for the rest of the run. Main thread only.
class ImageDownloader {
public:
    /// One downloaded picture, shared by every caller of its address.
    class ImageData {
    public:
        std::string URL;                                    ///< The exact address, the cache key.
        base::Shared<engine::Texture> texture;              ///< The still picture; null for an animated one.
        std::vector<base::Shared<engine::Texture>> frames;  ///< Composited frames; empty for a still picture.
        std::vector<float> frameDelays;                     ///< Seconds each frame stays, as many as `frames`.

        bool Ready() const { return _isReady; }
        void SetIsReady(bool ready) { _isReady = ready; }
        bool IsGif() const { return !frames.empty(); }

    private:
        bool _isReady = false;
    };

    using Callback = std::function<void(const std::shared_ptr<const ImageData>&)>;

    /// A waiting request.
    struct ImageFetch {
        std::string url;
        Callback callback;
        bool limit = true;
    };

    /// Frames kept of an animated picture when the caller asks for the cap.
    static constexpr int FRAME_CAP = 100;
    /// Real seconds after which a download that has not finished fails, so that the next one can start.
    static constexpr double TIMEOUT_SECONDS = 20;
    /// The largest picture accepted.
    static constexpr int64_t MAX_BYTES = int64_t{16} << 20;
    /// The largest square, in units of the screens' canvas, that the rewards screens show a picture in: a treasure's
    /// prize. Larger pictures are scaled down to it as they are decoded, at the screen's size then.
    static constexpr float LARGEST_SHOWN_UNITS = 340;
    /// That square in pixels, on the screen as it is now.
    static int LargestShownPixels();

    /// Answers `onComplete` from the cache, or after downloading `url` (http or https), with a picture that is no
    /// larger than `LargestShownPixels` on either side. An empty address, a failed
    /// download, an error status and bytes that are no picture never call back, and cache nothing.
    static void DownloadIconImage(std::string url, Callback onComplete, bool limit = true);
    /// Serves the waiting requests in order until one has to download.
    static void DoNextFetch();
    /// Forgets the pictures and the fetches of this run.
    static void Close();

    static const std::vector<std::shared_ptr<ImageData>>& imageCache();
    static const std::vector<ImageFetch>& currentFetches();
    /// True while one request is being served.
    static bool fetching();
};
