#include "engine/render/animated_image.h"

#include <memory>
#include <string>

#include <SDL_image.h>

#include "base/error.h"

namespace engine {
namespace {

constexpr std::string_view GIF87_SIGNATURE = "GIF87a";
constexpr std::string_view GIF89_SIGNATURE = "GIF89a";
constexpr size_t SCREEN_DESCRIPTOR_END = 13;
constexpr uint8_t EXTENSION = 0x21;
constexpr uint8_t IMAGE = 0x2c;
constexpr uint8_t TRAILER = 0x3b;
constexpr uint8_t HAS_COLOR_TABLE = 0x80;
constexpr uint8_t COLOR_TABLE_BITS = 0x07;

/// The frames that a GIF holds, and where the last one to be decoded ends, found by walking its blocks without
/// decoding any. That is what lets the cost of a decode be known before it begins.
struct Layout {
    int frameCount = 0;
    int64_t pixels = 0;
    size_t end = 0;
};

class BlockReader {
public:
    explicit BlockReader(std::string_view bytes) : _bytes(bytes) {}

    size_t offset() const { return _offset; }
    uint8_t Byte() {
        Require(1);
        return static_cast<uint8_t>(_bytes[_offset++]);
    }
    int Word() {
        const int low = Byte();
        return low | (Byte() << 8);
    }
    void Skip(size_t count) {
        Require(count);
        _offset += count;
    }
    void SkipColorTable(uint8_t flags) {
        if ((flags & HAS_COLOR_TABLE) != 0) Skip(3 * (size_t{2} << (flags & COLOR_TABLE_BITS)));
    }
    /// Data sub-blocks, up to the empty one that ends them.
    void SkipSubBlocks() {
        for (uint8_t length = Byte(); length != 0; length = Byte()) Skip(length);
    }

private:
    void Require(size_t count) const {
        if (_bytes.size() - _offset < count)
            throw base::Error("The GIF ends after {} bytes, in the middle of a block", _bytes.size());
    }

    std::string_view _bytes;
    size_t _offset = 0;
};

Layout Walk(std::string_view bytes, const AnimatedImage::Limits& limits) {
    BlockReader reader(bytes);
    reader.Skip(GIF89_SIGNATURE.size());
    // Every frame is composited on one canvas of the screen, which the decoder enlarges for a frame that reaches out
    // of it; so each frame is counted at the most that the frames so far reach, across and down.
    int64_t canvasWidth = reader.Word();
    int64_t canvasHeight = reader.Word();
    const uint8_t screenFlags = reader.Byte();
    reader.Skip(2);
    reader.SkipColorTable(screenFlags);

    Layout layout;
    for (uint8_t block = reader.Byte(); block != TRAILER; block = reader.Byte()) {
        if (block == EXTENSION) {
            reader.Skip(1);
            reader.SkipSubBlocks();
        } else if (block == IMAGE) {
            const int64_t left = reader.Word();
            const int64_t top = reader.Word();
            const int64_t width = reader.Word();
            const int64_t height = reader.Word();
            reader.SkipColorTable(reader.Byte());
            reader.Skip(1);
            reader.SkipSubBlocks();
            canvasWidth = std::max(canvasWidth, left + width);
            canvasHeight = std::max(canvasHeight, top + height);
            layout.pixels = (layout.frameCount + 1) * canvasWidth * canvasHeight;
            if (layout.pixels > limits.maxPixels) {
                throw base::Error("The GIF needs more than {} pixels decoded, the most allowed", limits.maxPixels);
            }
            layout.end = reader.offset();
            if (++layout.frameCount == limits.maxFrames) return layout;
        } else {
            throw base::Error("The GIF has an unknown block 0x{:02x} at byte {}", block, reader.offset() - 1);
        }
    }
    return layout;
}

}  // namespace

bool AnimatedImage::IsGif(std::string_view bytes) {
    return bytes.starts_with(GIF89_SIGNATURE) || bytes.starts_with(GIF87_SIGNATURE);
}

AnimatedImage AnimatedImage::DecodeGif(std::string_view bytes, const Limits& limits) {
    if (bytes.size() > limits.maxBytes) {
        throw base::Error("The GIF has {} bytes, more than the {} allowed", bytes.size(), limits.maxBytes);
    }
    if (!IsGif(bytes) || bytes.size() < SCREEN_DESCRIPTOR_END) throw base::Error("The bytes are not a GIF");
    const Layout layout = Walk(bytes, limits);
    if (layout.frameCount == 0) return {};

    // The decoder stops at the trailer put right after the last frame that is wanted.
    std::string kept(bytes.substr(0, layout.end));
    kept.push_back(static_cast<char>(TRAILER));
    const std::unique_ptr<IMG_Animation, void (*)(IMG_Animation*)> decoded(
        IMG_LoadAnimationTyped_RW(SDL_RWFromConstMem(kept.data(), static_cast<int>(kept.size())), SDL_TRUE, "GIF"),
        IMG_FreeAnimation);
    if (!decoded) throw base::Error("The GIF could not be decoded: {}", SDL_GetError());
    if (decoded->w > Image::MAX_SIZE || decoded->h > Image::MAX_SIZE) {
        throw base::Error("The GIF's {} x {} pixels are too large", decoded->w, decoded->h);
    }
    // The walk reads the blocks as a well-made GIF has them; the decoder may read a broken one otherwise.
    if (int64_t{decoded->count} * decoded->w * decoded->h > limits.maxPixels) {
        throw base::Error("The GIF needs more than {} pixels decoded, the most allowed", limits.maxPixels);
    }

    AnimatedImage result;
    result.frames.reserve(decoded->count);
    for (int index = 0; index < decoded->count; ++index) {
        result.frames.push_back({Image::FromSurface(*decoded->frames[index]), std::max(decoded->delays[index], 0)});
    }
    return result;
}

}  // namespace engine
