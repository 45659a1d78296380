// Downloaded pictures: the rewards screens show whatever an address answers, still or animated.

#include "base/error.h"
#include "engine/render/animated_image.h"
#include "fuzz/running_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    // The limits that downloaded pictures are read within, so that what they cost is what a server can make them
    // cost; only the bytes are fewer, as the fuzzer writes no more.
    using Limits = engine::AnimatedImage::Limits;
    constexpr Limits LIMITS{.maxBytes = 1 << 16, .maxFrames = 100};
    if (engine::AnimatedImage::IsGif(bytes)) {
        try {
            const engine::AnimatedImage gif = engine::AnimatedImage::DecodeGif(bytes, LIMITS);
            if (gif.frames.size() > LIMITS.maxFrames) fuzz::Fail("more frames than the limit");
            int64_t pixels = 0;
            for (const auto& frame : gif.frames) {
                if (frame.image.size() != gif.size()) fuzz::Fail("frames of different sizes");
                if (frame.delay < 0) fuzz::Fail("a negative delay");
                pixels += int64_t{frame.image.size().x} * frame.image.size().y;
            }
            if (pixels > LIMITS.maxPixels) fuzz::Fail("more pixels than the limit");
            if (gif.size().x > LIMITS.maxSide || gif.size().y > LIMITS.maxSide) fuzz::Fail("a canvas over the limit");
            // The rewards screens decode a picture without a cap on frames when they show it whole.
            if (static_cast<int>(gif.frames.size()) == LIMITS.maxFrames) {
                Limits all = LIMITS;
                all.maxFrames = 0;
                if (engine::AnimatedImage::DecodeGif(bytes, all).frames.size() < gif.frames.size()) {
                    fuzz::Fail("fewer frames without a cap than with one");
                }
            }
        } catch (const base::Error&) {
            // Refused with a reason: what bytes that are not a GIF should get.
        }
        return 0;
    }
    if (const std::optional<engine::Image> image = engine::Image::Decode(bytes)) {
        const base::Vec2i extent = image->size();
        if (image->pixels().size() != static_cast<size_t>(extent.x) * extent.y) fuzz::Fail("pixels that do not fit");
    }
    return 0;
}
