#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// The frames of an animated GIF, each composited over those before it as the file says, with how long it stays.
struct AnimatedImage {
    struct Frame {
        Image image;
        int delay = 0;  ///< Milliseconds.
    };

    /// What a decode may cost. Bytes from a server are read only within these. A decode holds one canvas and the
    /// frames it returns, the last of which is that canvas.
    struct Limits {
        size_t maxBytes = size_t{16} << 20;
        /// The longest side of the canvas: more than any screen shows of a picture.
        int maxSide = 4096;
        /// Width x height x frames: the budget of the frames returned, 4 bytes a pixel.
        int64_t maxPixels = int64_t{32} << 20;
        /// Frames past this are not decoded. Zero for all of them.
        int maxFrames = 0;
    };

    /// Whether the bytes begin as a GIF does.
    static bool IsGif(std::string_view bytes);
    /// Reads a GIF, as far as its frames come whole: the trailer, or the end of a file cut inside a frame, or bytes
    /// that are no block. Throws a `base::Error` that says why for bytes that are not one, whose first frame is cut, or
    /// that exceed `limits`.
    static AnimatedImage DecodeGif(std::string_view bytes, const Limits& limits);
    static AnimatedImage DecodeGif(std::string_view bytes) { return DecodeGif(bytes, Limits()); }
    /// The same, handing each frame to `take` as soon as it is whole, so that a caller who keeps less of a frame than
    /// all its pixels holds no more than the canvas and one frame at a time.
    static void DecodeGif(std::string_view bytes, const Limits& limits, const std::function<void(Frame)>& take);

    base::Vec2i size() const { return frames.empty() ? base::Vec2i() : frames.front().image.size(); }

    /// Writes a GIF that loops for ever: every frame whole, of the first one's size, in one palette of at most 255
    /// colours chosen for all of them, with a pixel less than half opaque left transparent. Delays are kept to the
    /// hundredth of a second that a GIF counts in. Throws a `base::Error` when there is no frame or their sizes differ.
    std::string EncodeGif() const;

    std::vector<Frame> frames;
};

}  // namespace engine
