#include "sandbox/rewards/rewards_pictures.h"

#include <array>
#include <cstdint>

namespace sandbox {
namespace {

constexpr int SIZE = 16;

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

}  // namespace

std::string TestPng() {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Append32(header, SIZE);
    Append32(header, SIZE);
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB.
    AppendChunk(png, "IHDR", header);
    std::string raw;
    for (int y = 0; y < SIZE; ++y) {
        raw += '\0';
        for (int x = 0; x < SIZE; ++x) {
            // A yellow disc on teal, like the sandbox's test tags.
            const int dx = 2 * x - SIZE + 1;
            const int dy = 2 * y - SIZE + 1;
            const bool isDisc = dx * dx + dy * dy < SIZE * SIZE;
            raw += isDisc ? std::string("\xff\xd2\x3f") : std::string("\x16\x80\x80");
        }
    }
    AppendChunk(png, "IDAT", Stored(raw));
    AppendChunk(png, "IEND", "");
    return png;
}

std::string TestGif() {
    // 2 x 2 pixels, a palette of two colours, two frames of 0.2 s that swap them, looping.
    static constexpr std::array<uint8_t, 87> BYTES{
        71, 73, 70, 56, 57, 97, 2,  0,  2,  0,  128, 0, 0, 255, 210, 63, 22, 128, 128, 33,  255, 11,
        78, 69, 84, 83, 67, 65, 80, 69, 50, 46, 48,  3, 1, 0,   0,   0,  33, 249, 4,   0,   20,  0,
        0,  0,  44, 0,  0,  0,  0,  2,  0,  2,  0,   0, 2, 3,   68,  2,  10, 0,   33,  249, 4,   0,
        20, 0,  0,  0,  44, 0,  0,  0,  0,  2,  0,   2, 0, 0,   2,   3,  12, 32,  10,  0,   59};
    return {reinterpret_cast<const char*>(BYTES.data()), BYTES.size()};
}

}  // namespace sandbox
