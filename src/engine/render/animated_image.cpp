#include "engine/render/animated_image.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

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

// Writing.

constexpr int PALETTE_BITS = 8;
constexpr int TRANSPARENT_INDEX = 255;  ///< The palette's last entry, never a colour.
constexpr int MOST_CODES = 4096;        ///< LZW codes are at most twelve bits wide.
constexpr int LEVEL_BITS = 5;           ///< Bits of each channel that the palette is chosen from.
constexpr int LEVELS = 1 << LEVEL_BITS;

bool IsOpaque(const Pixel& pixel) { return pixel.a >= 128; }

int Bin(const Pixel& pixel) {
    constexpr int SHIFT = 8 - LEVEL_BITS;
    return ((pixel.r >> SHIFT) << (2 * LEVEL_BITS)) | ((pixel.g >> SHIFT) << LEVEL_BITS) | (pixel.b >> SHIFT);
}

/// A colour of the palette and the pixels that it stands for, as the bins of the histogram that they fall in.
struct Box {
    std::vector<int> bins;
    int64_t pixels = 0;
};

/// Chooses the palette by median cut: the box with the most pixels that can be cut is cut across its widest channel
/// where half of its pixels lie on either side, until there are `most` boxes. Each colour is the mean of its box.
std::vector<Pixel> ChoosePalette(const std::vector<const Image*>& images, size_t most, std::vector<int>& binColour) {
    struct Sum {
        int64_t count = 0;
        std::array<int64_t, 3> channels{};
    };
    std::vector<Sum> histogram(size_t{1} << (3 * LEVEL_BITS));
    for (const Image* image : images) {
        for (const Pixel& pixel : image->pixels()) {
            if (!IsOpaque(pixel)) continue;
            Sum& sum = histogram[static_cast<size_t>(Bin(pixel))];
            ++sum.count;
            sum.channels[0] += pixel.r;
            sum.channels[1] += pixel.g;
            sum.channels[2] += pixel.b;
        }
    }
    const auto level = [](int bin, int channel) { return (bin >> (LEVEL_BITS * (2 - channel))) & (LEVELS - 1); };
    std::vector<Box> boxes(1);
    for (size_t bin = 0; bin < histogram.size(); ++bin) {
        if (histogram[bin].count == 0) continue;
        boxes[0].bins.push_back(static_cast<int>(bin));
        boxes[0].pixels += histogram[bin].count;
    }
    while (boxes.size() < most) {
        Box* widest = nullptr;
        for (Box& box : boxes) {
            if (box.bins.size() > 1 && (!widest || box.pixels > widest->pixels)) widest = &box;
        }
        if (!widest) break;
        int channel = 0;
        int range = -1;
        for (int c = 0; c < 3; ++c) {
            const auto [low, high] = std::ranges::minmax(widest->bins, {}, [&](int bin) { return level(bin, c); });
            if (level(high, c) - level(low, c) > range) {
                range = level(high, c) - level(low, c);
                channel = c;
            }
        }
        std::ranges::sort(widest->bins, {}, [&](int bin) { return level(bin, channel); });
        Box upper;
        int64_t lower = 0;
        size_t cut = 0;
        while (cut + 1 < widest->bins.size() && 2 * lower < widest->pixels) {
            lower += histogram[static_cast<size_t>(widest->bins[cut++])].count;
        }
        cut = std::max<size_t>(cut, 1);
        upper.bins.assign(widest->bins.begin() + static_cast<ptrdiff_t>(cut), widest->bins.end());
        widest->bins.resize(cut);
        for (const int bin : upper.bins) upper.pixels += histogram[static_cast<size_t>(bin)].count;
        widest->pixels -= upper.pixels;
        boxes.push_back(std::move(upper));
    }
    std::vector<Pixel> palette;
    binColour.assign(histogram.size(), 0);
    for (const Box& box : boxes) {
        if (box.pixels == 0) continue;
        Sum total;
        for (const int bin : box.bins) {
            const Sum& sum = histogram[static_cast<size_t>(bin)];
            total.count += sum.count;
            for (size_t c = 0; c < 3; ++c) total.channels[c] += sum.channels[c];
            binColour[static_cast<size_t>(bin)] = static_cast<int>(palette.size());
        }
        const auto mean = [&](size_t c) { return static_cast<uint8_t>(total.channels[c] / total.count); };
        palette.push_back({mean(0), mean(1), mean(2), 255});
    }
    return palette;
}

/// Writes codes of a growing width, least significant bit first, in sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    explicit CodeWriter(std::string& out) : _out(out) {}

    void Put(int code, int width) {
        _buffer |= static_cast<uint32_t>(code) << _bits;
        for (_bits += width; _bits >= 8; _bits -= 8, _buffer >>= 8) Byte(static_cast<char>(_buffer & 0xff));
    }
    void Finish() {
        if (_bits > 0) Byte(static_cast<char>(_buffer & 0xff));
        Flush();
        _out.push_back('\0');
    }

private:
    void Byte(char byte) {
        _block.push_back(byte);
        if (_block.size() == 255) Flush();
    }
    void Flush() {
        if (_block.empty()) return;
        _out.push_back(static_cast<char>(_block.size()));
        _out += _block;
        _block.clear();
    }

    std::string& _out;
    std::string _block;
    uint32_t _buffer = 0;
    int _bits = 0;
};

/// The palette indices of one frame, LZW-compressed as a GIF's image data.
void WriteIndices(std::string& out, const std::vector<uint8_t>& indices) {
    constexpr int CLEAR = 1 << PALETTE_BITS;
    constexpr int END = CLEAR + 1;
    out.push_back(static_cast<char>(PALETTE_BITS));
    CodeWriter writer(out);
    std::unordered_map<uint32_t, int> codes;
    codes.reserve(MOST_CODES);
    int width = PALETTE_BITS + 1;
    int next = END + 1;
    writer.Put(CLEAR, width);
    int current = indices.empty() ? -1 : indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const uint32_t key = (static_cast<uint32_t>(current) << PALETTE_BITS) | indices[i];
        if (const auto found = codes.find(key); found != codes.end()) {
            current = found->second;
            continue;
        }
        writer.Put(current, width);
        const int added = next++;
        codes.emplace(key, added);
        if (added >= (1 << width) && width < 12) ++width;
        if (next == MOST_CODES) {
            // The table is full: readers start a new one here.
            writer.Put(CLEAR, width);
            codes.clear();
            width = PALETTE_BITS + 1;
            next = END + 1;
        }
        current = indices[i];
    }
    if (current >= 0) writer.Put(current, width);
    writer.Put(END, width);
    writer.Finish();
}

void WriteWord(std::string& out, int value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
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

std::string AnimatedImage::EncodeGif() const {
    if (frames.empty()) throw base::Error("An animation without frames cannot be encoded");
    const base::Vec2i screen = size();
    if (screen.x <= 0 || screen.y <= 0 || screen.x > 0xffff || screen.y > 0xffff) {
        throw base::Error("A GIF cannot be {} x {} pixels", screen.x, screen.y);
    }
    std::vector<const Image*> images;
    for (const Frame& frame : frames) {
        if (frame.image.size() != screen) {
            throw base::Error("Every frame of a GIF must be {} x {} pixels, not {} x {}", screen.x, screen.y,
                              frame.image.size().x, frame.image.size().y);
        }
        images.push_back(&frame.image);
    }
    std::vector<int> binColour;
    std::vector<Pixel> palette = ChoosePalette(images, TRANSPARENT_INDEX, binColour);
    palette.resize(size_t{1} << PALETTE_BITS);

    std::string out(GIF89_SIGNATURE);
    WriteWord(out, screen.x);
    WriteWord(out, screen.y);
    out.push_back(static_cast<char>(HAS_COLOR_TABLE | ((PALETTE_BITS - 1) << 4) | (PALETTE_BITS - 1)));
    out += std::string("\0\0", 2);
    for (const Pixel& colour : palette)
        out += {static_cast<char>(colour.r), static_cast<char>(colour.g), static_cast<char>(colour.b)};
    out += std::string("\x21\xff\x0bNETSCAPE2.0\x03\x01\0\0\0", 19);
    for (const Frame& frame : frames) {
        // Each frame clears to transparent before the next, which is drawn whole.
        out += std::string("\x21\xf9\x04\x09", 4);
        WriteWord(out, (std::max(frame.delay, 0) + 5) / 10);
        out.push_back(static_cast<char>(TRANSPARENT_INDEX));
        out.push_back('\0');
        out.push_back(static_cast<char>(IMAGE));
        WriteWord(out, 0);
        WriteWord(out, 0);
        WriteWord(out, screen.x);
        WriteWord(out, screen.y);
        out.push_back('\0');
        std::vector<uint8_t> indices;
        indices.reserve(frame.image.pixels().size());
        for (const Pixel& pixel : frame.image.pixels()) {
            indices.push_back(
                static_cast<uint8_t>(IsOpaque(pixel) ? binColour[static_cast<size_t>(Bin(pixel))] : TRANSPARENT_INDEX));
        }
        WriteIndices(out, indices);
    }
    out.push_back(static_cast<char>(TRAILER));
    return out;
}

}  // namespace engine
