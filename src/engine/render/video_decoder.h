#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

/// Reads the pictures of a video file one after another, as pixels of a chosen size. Sound is left alone. One thread
/// at a time may use it.
class VideoDecoder {
public:
    struct Frame {
        Image image;
        double time = 0;  ///< Seconds from the start of the file.
        int index = 0;    ///< From 0 at the start of the file.
    };

    /// Bytes that this many of at the start of a file tell whether it is a video.
    static constexpr size_t SIGNATURE_BYTES = 8;
    /// Whether the bytes begin as a video file does: ISO media (MP4, QuickTime, 3GP) or Matroska (WebM).
    static bool IsVideo(std::string_view bytes);

    /// Opens a local file, and nothing else. A zero `outputSize` keeps the video's own. Throws a `base::Error` when
    /// the file cannot be read or holds no video that can be decoded.
    explicit VideoDecoder(const std::filesystem::path& file, base::Vec2i outputSize = {});
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    /// The next picture; none past the last. Throws when the file ends without a single picture that decodes.
    std::optional<Frame> Next();
    /// Back to the first picture.
    void Rewind();

    /// The video's own size, in pixels.
    base::Vec2i size() const;
    /// Pictures a second.
    double frameRate() const;
    /// Of one picture, in seconds.
    double frameDuration() const { return 1 / frameRate(); }

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
