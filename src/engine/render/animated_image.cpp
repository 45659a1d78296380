#include "engine/render/animated_image.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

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

/// The bytes end inside a block.
class Truncated : public base::Error {
public:
    explicit Truncated(size_t size) : base::Error("The GIF ends after {} bytes, in the middle of a block", size) {}
};

/// The screen and the frames that a GIF holds, found by walking its blocks without decoding any. That is what lets
/// the cost of a decode be known, and refused, before anything is allocated for it.
struct Layout {
    /// Every frame is composited on one canvas: the screen, enlarged to hold each frame that reaches out of it.
    base::Vec2i canvas;
    int frameCount = 0;
};

class BlockReader {
public:
    explicit BlockReader(std::string_view bytes) : _bytes(bytes) {}

    size_t offset() const { return _offset; }
    size_t remaining() const { return _bytes.size() - _offset; }
    uint8_t Byte() {
        Require(1);
        return static_cast<uint8_t>(_bytes[_offset++]);
    }
    int Word() {
        const int low = Byte();
        return low | (Byte() << 8);
    }
    std::string_view Take(size_t count) {
        Require(count);
        _offset += count;
        return _bytes.substr(_offset - count, count);
    }
    void Skip(size_t count) { Take(count); }
    void SkipColorTable(uint8_t flags) {
        if ((flags & HAS_COLOR_TABLE) != 0) Skip(ColorTableBytes(flags));
    }
    /// Data sub-blocks, up to the empty one that ends them.
    void SkipSubBlocks() {
        for (uint8_t length = Byte(); length != 0; length = Byte()) Skip(length);
    }

    static size_t ColorTableBytes(uint8_t flags) { return 3 * (size_t{2} << (flags & COLOR_TABLE_BITS)); }

private:
    void Require(size_t count) const {
        if (remaining() < count) throw Truncated(_bytes.size());
    }

    std::string_view _bytes;
    size_t _offset = 0;
};

struct FrameHeader {
    int left = 0, top = 0, width = 0, height = 0;
    uint8_t flags = 0;

    static FrameHeader Read(BlockReader& reader) {
        FrameHeader header;
        header.left = reader.Word();
        header.top = reader.Word();
        header.width = reader.Word();
        header.height = reader.Word();
        header.flags = reader.Byte();
        return header;
    }
};

void RequireWithin(int64_t width, int64_t height, int frames, const AnimatedImage::Limits& limits) {
    if (width > limits.maxSide || height > limits.maxSide) {
        throw base::Error("The GIF's canvas of {} x {} pixels is larger than the {} a side allowed", width, height,
                          limits.maxSide);
    }
    if (frames * width * height > limits.maxPixels) {
        throw base::Error("The GIF needs more than {} pixels decoded, the most allowed", limits.maxPixels);
    }
}

/// Where the blocks end without a trailer, the frames that came whole before are the GIF, as common decoders read it:
/// a file cut short, or followed by zeros or by a block that no version of the format has.
Layout Walk(std::string_view bytes, const AnimatedImage::Limits& limits) {
    BlockReader reader(bytes);
    reader.Skip(GIF89_SIGNATURE.size());
    int64_t canvasWidth = reader.Word();
    int64_t canvasHeight = reader.Word();
    const uint8_t screenFlags = reader.Byte();
    reader.Skip(2);
    reader.SkipColorTable(screenFlags);

    Layout layout;
    try {
        for (uint8_t block = reader.Byte(); block != TRAILER; block = reader.Byte()) {
            if (block == EXTENSION) {
                reader.Skip(1);
                reader.SkipSubBlocks();
            } else if (block == IMAGE) {
                const FrameHeader frame = FrameHeader::Read(reader);
                reader.SkipColorTable(frame.flags);
                reader.Skip(1);
                canvasWidth = std::max<int64_t>(canvasWidth, frame.left + frame.width);
                canvasHeight = std::max<int64_t>(canvasHeight, frame.top + frame.height);
                // Counted at the canvas so far, so that a file with a great many frames is refused without reading
                // on.
                RequireWithin(canvasWidth, canvasHeight, layout.frameCount + 1, limits);
                ++layout.frameCount;
                // Data that runs to the end of the file may still hold the whole frame: its decoding tells.
                reader.SkipSubBlocks();
                if (layout.frameCount == limits.maxFrames) break;
            } else if (layout.frameCount > 0) {
                break;
            } else {
                throw base::Error("The GIF has an unknown block 0x{:02x} at byte {}", block, reader.offset() - 1);
            }
        }
    } catch (const Truncated&) {
        if (layout.frameCount == 0) throw;
    }
    layout.canvas = {static_cast<int>(canvasWidth), static_cast<int>(canvasHeight)};
    return layout;
}

/// The variable-length codes of a frame's image data, read from its sub-blocks, least significant bit first. Data
/// that the file ends inside simply runs out.
class CodeReader {
public:
    explicit CodeReader(BlockReader& blocks) : _blocks(blocks) {}

    /// -1 once the data has run out.
    int Read(int bits) {
        while (_count < bits) {
            if (_left == 0 && !NextBlock()) return -1;
            _buffer |= uint32_t{_blocks.Byte()} << _count;
            _count += 8;
            --_left;
        }
        const int code = static_cast<int>(_buffer & ((1u << bits) - 1));
        _buffer >>= bits;
        _count -= bits;
        return code;
    }

    /// Skips what is left of the data, whether the codes used it or not.
    void Finish() {
        while (!_isDone) {
            _blocks.Skip(std::min(_left, _blocks.remaining()));
            _left = 0;
            NextBlock();
        }
    }

    /// The file ended before the data did.
    bool isCut() const { return _isCut; }

private:
    bool NextBlock() {
        if (_isDone) return false;
        if (_blocks.remaining() == 0) {
            _isDone = _isCut = true;
            return false;
        }
        _left = _blocks.Byte();
        _isDone = _left == 0;
        if (_left > _blocks.remaining()) {
            _left = _blocks.remaining();
            _isCut = true;
        }
        return !_isDone && _left > 0;
    }

    BlockReader& _blocks;
    uint32_t _buffer = 0;
    int _count = 0;
    size_t _left = 0;
    bool _isDone = false;
    bool _isCut = false;
};

/// Decodes a frame's LZW data and hands each palette index to `put`, in order, `area` of them at most: what lies past
/// the frame's size goes nowhere. False when the file ends before the frame does: neither all of its pixels nor the
/// code that ends its data came.
template <class Put>
bool DecompressIndices(BlockReader& blocks, size_t area, Put&& put) {
    constexpr int MAX_CODE_BITS = 12;
    constexpr int MAX_CODES = 1 << MAX_CODE_BITS;
    const int minimumBits = blocks.Byte();
    if (minimumBits < 1 || minimumBits >= MAX_CODE_BITS) {
        throw base::Error("The GIF's image data starts with a code size of {}", minimumBits);
    }
    const int clear = 1 << minimumBits;
    const int end = clear + 1;

    std::array<uint16_t, MAX_CODES> prefix{};
    std::array<uint8_t, MAX_CODES> suffix{};
    std::array<uint8_t, MAX_CODES> word{};
    for (int code = 0; code < clear; ++code) suffix[code] = static_cast<uint8_t>(code);

    CodeReader codes(blocks);
    size_t count = 0;
    bool isEnded = false;
    int bits = minimumBits + 1;
    int next = end + 1;
    int previous = -1;
    uint8_t first = 0;
    while (count < area) {
        const int code = codes.Read(bits);
        if (code < 0) break;
        if (code == end) {
            isEnded = true;
            break;
        }
        if (code == clear) {
            bits = minimumBits + 1;
            next = end + 1;
            previous = -1;
            continue;
        }
        if (previous < 0) {
            if (code > clear) break;  // no word is known yet
            first = suffix[code];
            put(first);
            ++count;
            previous = code;
            continue;
        }
        if (code > next) break;
        // The word is spelled backwards, from its last index to its first.
        int length = 0;
        int walk = code;
        if (code == next) {
            word[length++] = first;
            walk = previous;
        }
        for (; walk > clear; walk = prefix[walk]) word[length++] = suffix[walk];
        first = suffix[walk];
        word[length++] = first;
        if (next < MAX_CODES) {
            prefix[next] = static_cast<uint16_t>(previous);
            suffix[next] = first;
            if (++next == 1 << bits && bits < MAX_CODE_BITS) ++bits;
        }
        for (; length > 0 && count < area; --length, ++count) put(word[length - 1]);
        previous = code;
    }
    codes.Finish();
    return count == area || isEnded || !codes.isCut();
}

/// The rows of an interlaced frame come in four passes.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(height);
    if (!interlaced) {
        for (int row = 0; row < height; ++row) rows.push_back(row);
        return rows;
    }
    constexpr std::array<std::pair<int, int>, 4> PASSES{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [start, step] : PASSES) {
        for (int row = start; row < height; row += step) rows.push_back(row);
    }
    return rows;
}

using Palette = std::array<Pixel, 256>;

/// A colour table; entries that the file leaves out draw nothing.
Palette ReadPalette(BlockReader& reader, uint8_t flags) {
    Palette palette{};
    if ((flags & HAS_COLOR_TABLE) == 0) return palette;
    const std::string_view table = reader.Take(BlockReader::ColorTableBytes(flags));
    for (size_t entry = 0; entry < table.size() / 3; ++entry) {
        palette[entry] = {static_cast<uint8_t>(table[3 * entry]), static_cast<uint8_t>(table[3 * entry + 1]),
                          static_cast<uint8_t>(table[3 * entry + 2]), 255};
    }
    return palette;
}

/// What a graphic control extension says of the frame that follows it.
struct FrameControl {
    enum class Disposal { Keep, Clear, Restore };

    int delay = 0;  ///< Milliseconds.
    int transparent = -1;
    Disposal disposal = Disposal::Keep;
};

constexpr uint8_t GRAPHIC_CONTROL = 0xf9;
constexpr uint8_t INTERLACED = 0x40;
constexpr int CENTISECOND_MILLISECONDS = 10;

FrameControl ReadControl(BlockReader& reader) {
    FrameControl control;
    const std::string_view data = reader.Take(reader.Byte());
    if (data.size() >= 4) {
        const auto packed = static_cast<uint8_t>(data[0]);
        const int disposal = (packed >> 2) & 0x07;
        control.disposal = disposal == 2   ? FrameControl::Disposal::Clear
                           : disposal == 3 ? FrameControl::Disposal::Restore
                                           : FrameControl::Disposal::Keep;
        control.delay =
            (static_cast<uint8_t>(data[1]) | (static_cast<uint8_t>(data[2]) << 8)) * CENTISECOND_MILLISECONDS;
        if ((packed & 0x01) != 0) control.transparent = static_cast<uint8_t>(data[3]);
    }
    reader.SkipSubBlocks();
    return control;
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
    AnimatedImage result;
    DecodeGif(bytes, limits, [&](Frame frame) { result.frames.push_back(std::move(frame)); });
    return result;
}

void AnimatedImage::DecodeGif(std::string_view bytes, const Limits& limits, const std::function<void(Frame)>& take) {
    if (bytes.size() > limits.maxBytes) {
        throw base::Error("The GIF has {} bytes, more than the {} allowed", bytes.size(), limits.maxBytes);
    }
    if (!IsGif(bytes) || bytes.size() < SCREEN_DESCRIPTOR_END) throw base::Error("The bytes are not a GIF");
    const Layout layout = Walk(bytes, limits);
    if (layout.frameCount == 0) return;
    if (layout.canvas.x == 0 || layout.canvas.y == 0) throw base::Error("The GIF's frames have no pixels");

    BlockReader reader(bytes);
    reader.Skip(GIF89_SIGNATURE.size() + 4);
    const uint8_t screenFlags = reader.Byte();
    reader.Skip(2);
    const Palette global = ReadPalette(reader, screenFlags);

    // One canvas, and the frames taken from it: the last takes the canvas itself.
    int taken = 0;
    Image canvas(layout.canvas);
    FrameControl control;
    while (taken < layout.frameCount) {
        const uint8_t block = reader.Byte();
        if (block == EXTENSION) {
            if (reader.Byte() == GRAPHIC_CONTROL) {
                control = ReadControl(reader);
            } else {
                reader.SkipSubBlocks();
            }
            continue;
        }
        // The walk has seen only extensions and frames up to here.
        const FrameHeader frame = FrameHeader::Read(reader);
        const Palette local = (frame.flags & HAS_COLOR_TABLE) != 0 ? ReadPalette(reader, frame.flags) : global;
        const bool isLast = taken + 1 == layout.frameCount;
        // A frame that restores what was before it is drawn on a copy, which it is, and leaves the canvas alone.
        const bool restores = control.disposal == FrameControl::Disposal::Restore && !isLast;
        Image copy = restores ? canvas : Image();
        Image& target = restores ? copy : canvas;
        const std::vector<int> rows = RowOrder(frame.height, (frame.flags & INTERLACED) != 0);
        int line = 0;
        int column = 0;
        const auto put = [&](uint8_t index) {
            if (index != control.transparent && local[index].a != 0) {
                target.at(frame.left + column, frame.top + rows[line]) = local[index];
            }
            if (++column == frame.width) {
                column = 0;
                ++line;
            }
        };
        // A frame that the file ends inside is no frame; those before it are the picture.
        if (!DecompressIndices(reader, static_cast<size_t>(frame.width) * frame.height, put)) break;
        if (restores) {
            take({std::move(copy), control.delay});
        } else {
            take({isLast ? std::move(canvas) : canvas, control.delay});
        }
        ++taken;
        if (control.disposal == FrameControl::Disposal::Clear && !isLast) {
            for (int y = frame.top; y < frame.top + frame.height; ++y) {
                for (int x = frame.left; x < frame.left + frame.width; ++x) canvas.at(x, y) = {};
            }
        }
        control = {};
    }
    if (taken == 0) throw base::Error("The GIF ends after {} bytes, in its first frame", bytes.size());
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
