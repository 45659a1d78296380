#include "engine/render/animated_image.h"

#include <random>

#include "base/error.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::string_literals;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
const std::array PALETTE{RED, GREEN, BLUE, WHITE};

/// One image of a GIF: palette indices over part of the screen.
struct GifFrame {
    base::Vec2i corner;
    base::Vec2i size;
    std::vector<uint8_t> indices;
    int centiseconds = 10;
    std::string data;  ///< Image data as written, sub-blocks and all, in place of the indices compressed.
};

void Word(std::string& out, int value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

/// LZW data with three-bit codes that never grow: a clear code before every second index.
std::string Compressed(const std::vector<uint8_t>& indices) {
    constexpr int CLEAR = 4;
    constexpr int END = 5;
    std::vector<int> codes;
    for (size_t index = 0; index < indices.size(); ++index) {
        if (index % 2 == 0) codes.push_back(CLEAR);
        codes.push_back(indices[index]);
    }
    codes.push_back(END);
    std::string bits;
    uint32_t buffer = 0;
    int count = 0;
    for (const int code : codes) {
        buffer |= static_cast<uint32_t>(code) << count;
        for (count += 3; count >= 8; count -= 8, buffer >>= 8) bits.push_back(static_cast<char>(buffer & 0xff));
    }
    if (count > 0) bits.push_back(static_cast<char>(buffer & 0xff));
    std::string blocks;
    for (size_t start = 0; start < bits.size(); start += 255) {
        const std::string_view part = std::string_view(bits).substr(start, 255);
        blocks.push_back(static_cast<char>(part.size()));
        blocks += part;
    }
    return blocks + '\0';
}

std::string WriteGif(base::Vec2i screen, const std::vector<GifFrame>& frames) {
    std::string out = "GIF89a";
    Word(out, screen.x);
    Word(out, screen.y);
    out += "\x81";  // a global table of four colours
    out += std::string(2, '\0');
    for (const Pixel& color : PALETTE)
        out += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};
    for (const GifFrame& frame : frames) {
        out += "\x21\xf9\x04\x04";  // graphic control: leave the frame in place
        Word(out, frame.centiseconds);
        out += std::string(2, '\0');
        out += "\x2c";
        Word(out, frame.corner.x);
        Word(out, frame.corner.y);
        Word(out, frame.size.x);
        Word(out, frame.size.y);
        out += std::string(1, '\0');
        out += "\x02";  // the smallest code size
        out += frame.data.empty() ? Compressed(frame.indices) : frame.data;
    }
    return out + "\x3b";
}

/// Two frames of 2 x 2: red, green, blue, white; then only the top left turns white.
std::string TwoFrames() { return WriteGif({2, 2}, {{{0, 0}, {2, 2}, {0, 1, 2, 3}, 10}, {{0, 0}, {1, 1}, {3}, 25}}); }

class AnimatedImages : public test::EngineTest {};

TEST_F(AnimatedImages, FramesAreCompositedOverThoseBeforeAndDelaysAreMilliseconds) {
    const AnimatedImage gif = AnimatedImage::DecodeGif(TwoFrames());
    ASSERT_EQ(gif.frames.size(), 2);
    EXPECT_EQ(gif.size(), base::Vec2i(2, 2));
    EXPECT_EQ(gif.frames[0].delay, 100);
    EXPECT_EQ(gif.frames[1].delay, 250);
    const Image& first = gif.frames[0].image;
    EXPECT_EQ(std::vector(first.pixels().begin(), first.pixels().end()), std::vector({RED, GREEN, BLUE, WHITE}));
    const Image& second = gif.frames[1].image;
    EXPECT_EQ(std::vector(second.pixels().begin(), second.pixels().end()), std::vector({WHITE, GREEN, BLUE, WHITE}));
}

TEST_F(AnimatedImages, AFrameCapKeepsTheFirstFramesAndAnEmptyGifHasNone) {
    std::vector<GifFrame> many;
    for (int index = 0; index < 150; ++index) many.push_back({{0, 0}, {1, 1}, {static_cast<uint8_t>(index % 4)}});
    const std::string bytes = WriteGif({1, 1}, many);
    EXPECT_EQ(AnimatedImage::DecodeGif(bytes).frames.size(), 150);
    const AnimatedImage capped = AnimatedImage::DecodeGif(bytes, {.maxFrames = 100});
    ASSERT_EQ(capped.frames.size(), 100);
    EXPECT_EQ(capped.frames[99].image.at(0, 0), PALETTE[99 % 4]);
    EXPECT_TRUE(AnimatedImage::DecodeGif(WriteGif({4, 4}, {})).frames.empty());
}

TEST_F(AnimatedImages, BytesPastTheLimitsOrNotAGifFailWithAReason) {
    const std::string good = TwoFrames();
    const std::string huge = WriteGif({8000, 8000}, {{{0, 0}, {1, 1}, {0}}, {{0, 0}, {1, 1}, {1}}});
    // A frame larger than the screen makes the canvas of every frame after it as large.
    const std::string outgrown =
        WriteGif({1, 1}, {{{0, 0}, {4, 4}, std::vector<uint8_t>(16, 2)}, {{0, 0}, {1, 1}, {1}}});
    const struct {
        std::string bytes;
        AnimatedImage::Limits limits;
        std::string reason;
    } cases[] = {
        {good, {.maxBytes = 20}, "more than the 20 allowed"},
        {good, {.maxPixels = 7}, "more than 7 pixels"},
        {huge, {}, "pixels"},
        {WriteGif({1, 1}, {{{0, 0}, {65535, 65535}, {0}}}), {}, "pixels"},
        {WriteGif({100, 100}, std::vector<GifFrame>(7000, {{0, 0}, {1, 1}, {0}})), {}, "pixels"},
        {outgrown, {.maxPixels = 31}, "more than 31 pixels"},
        {"GIF89a\x01\0\x01\0\0\0\0\x99"s, {}, "unknown block 0x99"},
        {"\x89PNG\r\n\x1a\n", {}, "not a GIF"},
        {"GIF89a", {}, "not a GIF"},
    };
    for (const auto& [bytes, limits, reason] : cases) {
        try {
            AnimatedImage::DecodeGif(bytes, limits);
            ADD_FAILURE() << "decoded: " << reason;
        } catch (const base::Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
    // Within the limits exactly is still allowed: two frames of four pixels.
    EXPECT_EQ(AnimatedImage::DecodeGif(good, {.maxBytes = good.size(), .maxPixels = 8}).frames.size(), 2);
    const AnimatedImage grown = AnimatedImage::DecodeGif(outgrown, {.maxPixels = 32});
    ASSERT_EQ(grown.frames.size(), 2);
    EXPECT_EQ(grown.size(), base::Vec2i(4, 4));
}

// As common decoders read a GIF: the frames that came whole before the blocks end, however they end.
TEST_F(AnimatedImages, AGifIsItsWholeFramesWhereverItsBlocksEnd) {
    const std::string whole = WriteGif({2, 2}, {{{0, 0}, {2, 2}, {0, 1, 2, 3}}, {{0, 0}, {2, 2}, {3, 2, 1, 0}}});
    // Each frame: a graphic control of 8 bytes, a descriptor of 10, a code size and data of 5 (three bytes of codes).
    constexpr size_t FRAME_BYTES = 8 + 10 + 1 + 5;
    const size_t second = whole.size() - 1 - FRAME_BYTES;
    const std::string noTrailer = whole.substr(0, whole.size() - 1);
    const std::vector<Pixel> first{RED, GREEN, BLUE, WHITE};
    const std::vector<Pixel> both{WHITE, BLUE, GREEN, RED};
    const struct {
        std::string name;
        std::string bytes;
        std::vector<std::vector<Pixel>> frames;
    } cases[] = {
        {"whole", whole, {first, both}},
        {"without the trailer", noTrailer, {first, both}},
        {"one byte short: no trailer, nor the end of the last data", whole.substr(0, whole.size() - 2), {first, both}},
        {"followed by zeros", noTrailer + std::string(4, '\0'), {first, both}},
        {"followed by an unknown block",
         noTrailer + "\x99\x04"
                     "junk\0"s,
         {first, both}},
        {"followed by a cut extension",
         noTrailer + "\x21\xfe\x09"
                     "abc"s,
         {first, both}},
        {"cut inside the last frame's data", whole.substr(0, whole.size() - 4), {first}},
        {"cut inside the last frame's descriptor", whole.substr(0, second + 8 + 5), {first}},
        {"cut inside the last frame's graphic control", whole.substr(0, second + 3), {first}},
    };
    for (const auto& [name, bytes, frames] : cases) {
        SCOPED_TRACE(name);
        const AnimatedImage gif = AnimatedImage::DecodeGif(bytes);
        ASSERT_EQ(gif.frames.size(), frames.size());
        for (size_t index = 0; index < frames.size(); ++index) {
            const auto pixels = gif.frames[index].image.pixels();
            EXPECT_EQ(std::vector(pixels.begin(), pixels.end()), frames[index]) << "frame " << index;
        }
    }
    // Cut inside the first frame, there is no picture.
    for (const size_t size : {second - FRAME_BYTES + 8 + 10 + 2, second - FRAME_BYTES + 8 + 5}) {
        EXPECT_THAT([&] { AnimatedImage::DecodeGif(whole.substr(0, size)); },
                    testing::ThrowsMessage<base::Error>(testing::HasSubstr("ends after")));
    }
}

TEST_F(AnimatedImages, AnEncodedGifDecodesToItsFramesDelaysAndTransparency) {
    // A gradient of more colours than a palette holds, with a hole that moves from frame to frame.
    AnimatedImage animation;
    for (int frame = 0; frame < 3; ++frame) {
        Image image({40, 30});
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool isHole = x / 10 == frame && y < 10;
                image.at(x, y) = {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8), 90,
                                  static_cast<uint8_t>(isHole ? 0 : 255)};
            }
        }
        animation.frames.push_back({std::move(image), 40 + 40 * frame});
    }
    const AnimatedImage decoded = AnimatedImage::DecodeGif(animation.EncodeGif());
    ASSERT_EQ(decoded.frames.size(), 3);
    EXPECT_EQ(decoded.size(), base::Vec2i(40, 30));
    for (size_t frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(decoded.frames[frame].delay, animation.frames[frame].delay);
        int worst = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Pixel want = animation.frames[frame].image.at(x, y);
                const Pixel got = decoded.frames[frame].image.at(x, y);
                // The hole of the frame before is not left behind.
                ASSERT_EQ(got.a, want.a) << "frame " << frame << " at " << x << ", " << y;
                if (want.a == 0) continue;
                worst = std::max({worst, std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
            }
        }
        EXPECT_LE(worst, 16) << "frame " << frame;
    }
}

TEST_F(AnimatedImages, AnEncodedGifOfFewColoursIsExactAcrossAFullCodeTable) {
    // Noise in 200 colours over enough pixels that the compressor fills its table of codes several times.
    std::mt19937 random(7);
    Image image({300, 200});
    for (Pixel& pixel : image.pixels()) {
        const auto colour = static_cast<uint8_t>(random() % 200);
        pixel = {static_cast<uint8_t>(colour / 25 * 32), static_cast<uint8_t>(colour % 25 * 8), 200, 255};
    }
    AnimatedImage animation;
    animation.frames.push_back({image, 100});
    const AnimatedImage decoded = AnimatedImage::DecodeGif(animation.EncodeGif());
    ASSERT_EQ(decoded.frames.size(), 1);
    const auto pixels = decoded.frames[0].image.pixels();
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), image.pixels().begin(), image.pixels().end()));
}

TEST_F(AnimatedImages, AnAnimationWithoutFramesOrOfFramesOfTwoSizesIsNoGif) {
    EXPECT_THROW(AnimatedImage().EncodeGif(), base::Error);
    AnimatedImage animation;
    animation.frames.push_back({Image({4, 4}, RED), 10});
    animation.frames.push_back({Image({4, 5}, RED), 10});
    EXPECT_THAT([&] { animation.EncodeGif(); }, testing::ThrowsMessage<base::Error>(testing::HasSubstr("4 x 5")));
}

TEST_F(AnimatedImages, ImageDataIsDecodedOnlyAsFarAsItsFrameReaches) {
    // The first frame's data holds far more indices than its two pixels, and then bytes that read as a frame of
    // 65535 x 65535 to whoever takes up the blocks where the indices end.
    std::string hidden = "\x2c"s + std::string(4, '\0') + "\xff\xff\xff\xff"s + '\0' + "\x02\x01\x44\0"s + ';';
    std::string data = Compressed(std::vector<uint8_t>(1000, 2));
    data.pop_back();
    data += static_cast<char>(hidden.size()) + hidden + '\0';
    const std::string bytes =
        WriteGif({2, 1}, {{{0, 0}, {2, 1}, {}, 10, data}, {{1, 0}, {1, 1}, {0}}, {{0, 0}, {2, 1}, {3}}});
    ASSERT_LT(bytes.size(), 700);
    const AnimatedImage gif = AnimatedImage::DecodeGif(bytes, {.maxPixels = 6});
    ASSERT_EQ(gif.frames.size(), 3);
    const auto pixels = [&](int frame) {
        const auto all = gif.frames[frame].image.pixels();
        return std::vector(all.begin(), all.end());
    };
    EXPECT_EQ(pixels(0), std::vector({BLUE, BLUE}));
    EXPECT_EQ(pixels(1), std::vector({BLUE, RED}));
    // Data that ends before the frame is full leaves the rest of the canvas as it was.
    EXPECT_EQ(pixels(2), std::vector({WHITE, RED}));
}

}  // namespace
}  // namespace engine
