#include "sandbox/rewards/rewards_pictures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "device/md5.h"

namespace sandbox {
namespace {

constexpr int PNG_SIZE = 64;
constexpr int GIF_SIZE = 48;
constexpr int GIF_FRAMES = 8;
constexpr int GIF_FRAME_HUNDREDTHS = 12;

void Append32(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
}

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void AppendChunk(std::string& png, std::string_view type, const std::string& data) {
    Append32(png, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    png += typed;
    Append32(png, Crc32(typed));
}

/// A zlib stream of one stored block, which needs no compressor.
std::string Stored(const std::string& raw) {
    std::string stream = "\x78\x01";
    stream += '\x01';
    stream += static_cast<char>(raw.size() & 0xff);
    stream += static_cast<char>(raw.size() >> 8);
    stream += static_cast<char>(~raw.size() & 0xff);
    stream += static_cast<char>((~raw.size() >> 8) & 0xff);
    stream += raw;
    uint32_t a = 1;
    uint32_t b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    Append32(stream, (b << 16) | a);
    return stream;
}

/// The four colours of the picture named `name`: a dark ground, a light disc, a ring between the two, and a
/// highlight. Every name has its own; no name gives the sandbox's yellow on teal.
std::array<std::string, 4> Colours(std::string_view name) {
    std::string light = "\xff\xd2\x3f";
    std::string dark = "\x16\x80\x80";
    if (!name.empty()) {
        const std::string hash = device::Md5Hex(name);
        const auto channel = [&](size_t i, int low, int high) {
            const int value = std::stoi(hash.substr(2 * i, 2), nullptr, 16);
            return static_cast<char>(low + value * (high - low) / 255);
        };
        light = {channel(0, 160, 255), channel(1, 160, 255), channel(2, 160, 255)};
        dark = {channel(3, 0, 110), channel(4, 0, 110), channel(5, 0, 110)};
    }
    std::string ring;
    for (size_t i = 0; i < 3; ++i) {
        ring += static_cast<char>((static_cast<uint8_t>(light[i]) + static_cast<uint8_t>(dark[i])) / 2);
    }
    return {dark, light, ring, "\xff\xf6\xe5"};
}

/// The colour, 0 to 3, of a pixel of a picture `size` pixels wide: a disc in a ring with a highlight, and in an
/// animation of `frames` frames a gleam that goes round the ring.
int Shade(int x, int y, int size, int frame = 0, int frames = 0) {
    const float centre = static_cast<float>(size - 1) / 2;
    const float dx = static_cast<float>(x) - centre;
    const float dy = static_cast<float>(y) - centre;
    const float distance = std::sqrt(dx * dx + dy * dy) / static_cast<float>(size);
    if (distance > 0.47f) return 0;
    if (distance > 0.37f) {
        if (frames == 0) return 2;
        constexpr float TURN = 2 * std::numbers::pi_v<float>;
        const float angle = std::atan2(dy, dx) / TURN + 0.5f;
        const float gleam = std::fmod(angle - static_cast<float>(frame) / static_cast<float>(frames) + 1, 1.0f);
        return gleam < 0.2f ? 3 : 2;
    }
    const float hx = static_cast<float>(x) / static_cast<float>(size) - 0.36f;
    const float hy = static_cast<float>(y) / static_cast<float>(size) - 0.34f;
    return hx * hx + hy * hy < 0.008f ? 3 : 1;
}

void Append16(std::string& bytes, int value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>((value >> 8) & 0xff);
}

/// Codes of two bits' colours as GIF's LZW writes them, without compressing: a clear code before every two pixels
/// keeps the codes three bits wide, which every reader takes.
std::string GifPixels(const std::vector<int>& pixels) {
    constexpr int CLEAR = 4;
    constexpr int END = 5;
    constexpr int WIDTH = 3;
    std::string packed;
    uint32_t buffer = 0;
    int bits = 0;
    const auto put = [&](int code) {
        buffer |= static_cast<uint32_t>(code) << bits;
        bits += WIDTH;
        while (bits >= 8) {
            packed += static_cast<char>(buffer & 0xff);
            buffer >>= 8;
            bits -= 8;
        }
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % 2 == 0) put(CLEAR);
        put(pixels[i]);
    }
    put(END);
    if (bits > 0) packed += static_cast<char>(buffer & 0xff);
    std::string blocks = "\x02";  // The smallest code size: two bits.
    for (size_t at = 0; at < packed.size(); at += 255) {
        const std::string block = packed.substr(at, 255);
        blocks += static_cast<char>(block.size());
        blocks += block;
    }
    return blocks + '\0';
}

}  // namespace

std::string TestPng(std::string_view name) {
    const auto colours = Colours(name);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Append32(header, PNG_SIZE);
    Append32(header, PNG_SIZE);
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB.
    AppendChunk(png, "IHDR", header);
    std::string raw;
    for (int y = 0; y < PNG_SIZE; ++y) {
        raw += '\0';
        for (int x = 0; x < PNG_SIZE; ++x) raw += colours[Shade(x, y, PNG_SIZE)];
    }
    AppendChunk(png, "IDAT", Stored(raw));
    AppendChunk(png, "IEND", "");
    return png;
}

std::string TestGif(std::string_view name) {
    const auto colours = Colours(name);
    std::string gif = "GIF89a";
    Append16(gif, GIF_SIZE);
    Append16(gif, GIF_SIZE);
    gif += std::string("\x91\x00\x00", 3);  // A global palette of four colours.
    for (const std::string& colour : colours) gif += colour;
    gif += std::string("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // Loops for ever.
    for (int frame = 0; frame < GIF_FRAMES; ++frame) {
        gif += std::string("\x21\xf9\x04\x04", 4);  // Each frame stays until the next.
        Append16(gif, GIF_FRAME_HUNDREDTHS);
        gif += std::string("\x00\x00", 2);
        gif += std::string("\x2c\x00\x00\x00\x00", 5);
        Append16(gif, GIF_SIZE);
        Append16(gif, GIF_SIZE);
        gif += '\0';
        std::vector<int> pixels;
        for (int y = 0; y < GIF_SIZE; ++y) {
            for (int x = 0; x < GIF_SIZE; ++x) pixels.push_back(Shade(x, y, GIF_SIZE, frame, GIF_FRAMES));
        }
        gif += GifPixels(pixels);
    }
    return gif + '\x3b';
}

}  // namespace sandbox
