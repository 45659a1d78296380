/*
 * Holds pictures as plain RGBA bytes and moves them between files, SDL surfaces and compressed
 * memory. Decoding checks the signature and the header's size before SDL sees the bytes, then
 * copies the surface that SDL makes; encoding lends the pixels to SDL and gathers the PNG in a
 * string. `Pack` and `Unpack` bypass SDL and keep just the raw pixels, so the caller has to
 * remember the size.
 */
#include "engine/render/image.h"

#include <cstring>

#include <SDL_image.h>

#include "base/error.h"
#include "device/files.h"
#include "device/gzip.h"

namespace engine {
namespace {

constexpr float FULL_CHANNEL = 255;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8\xff";

// Clamping comes first, as a number too large for a byte would wrap: 1.7 gives 255, and 0.25 gives
// 63.75, rounded to 64.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(base::RoundToInt(base::Clamp01(channel) * FULL_CHANNEL)); }

Image::Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// SDL's write callback, with the target string in data1. It reports items, not bytes, and
// returning all of `count` means success.
size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

int BigEndian16(std::string_view bytes, size_t at) {
    return (static_cast<uint8_t>(bytes[at]) << 8) | static_cast<uint8_t>(bytes[at + 1]);
}

/// The size that a PNG or JPEG header states, read before any decoding, so that absurd sizes are refused before the
/// decoder allocates for them. None when the header cannot be found.
std::optional<base::Vec2i> StatedSize(std::string_view bytes) {
    // Eight bytes of signature come first, then the first chunk's length and type of four bytes
    // each; the height follows the width.
    constexpr size_t PNG_WIDTH_AT = 16;
    if (bytes.starts_with(PNG_SIGNATURE)) {
        if (bytes.size() < PNG_WIDTH_AT + 8) return std::nullopt;
        const auto word = [&](size_t at) {
            return static_cast<int64_t>(BigEndian16(bytes, at)) << 16 | BigEndian16(bytes, at + 2);
        };
        const int64_t width = word(PNG_WIDTH_AT);
        const int64_t height = word(PNG_WIDTH_AT + 4);
        // Replaced by 8193 while still 64-bit, because a huge number narrowed to int could pass
        // for a valid size.
        if (width > Image::MAX_SIZE || height > Image::MAX_SIZE) return base::Vec2i(Image::MAX_SIZE + 1);
        return base::Vec2i(width, height);
    }
    // JPEG: the segments up to the first start of frame, whose height and width follow its precision.
    for (size_t at = 2; at + 9 <= bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xff;
         at += 2 + BigEndian16(bytes, at + 2)) {
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        // The three exceptions in this range mark tables or are reserved, and state no picture
        // size.
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // Marker, length and precision take 2 + 2 + 1 bytes, so the height is at 5 and the width,
        // after it, at 7.
        if (isFrame) return base::Vec2i(BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5));
    }
    return std::nullopt;
}

}  // namespace

Pixel Pixel::From(base::Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

base::Color Pixel::ToColor() const {
    const base::Vec4 channels = base::Vec4(r, g, b, a) / FULL_CHANNEL;
    return {channels.r, channels.g, channels.b, channels.a};
}

Image::Image(base::Vec2i size, Pixel fill) : _size(size) {
    if (size.x < 0 || size.y < 0 || size.x > MAX_SIZE || size.y > MAX_SIZE) {
        throw base::Error("An image cannot be {} x {} pixels", size.x, size.y);
    }
    _pixels.assign(static_cast<size_t>(size.x) * size.y, fill);
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (!bytes.starts_with(PNG_SIGNATURE) && !bytes.starts_with(JPEG_SIGNATURE)) return std::nullopt;
    const std::optional<base::Vec2i> stated = StatedSize(bytes);
    if (!stated || stated->x > MAX_SIZE || stated->y > MAX_SIZE) return std::nullopt;
    const Surface surface =
        Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface || surface->w > MAX_SIZE || surface->h > MAX_SIZE) return std::nullopt;
    return FromSurface(*surface);
}

Image Image::FromSurface(SDL_Surface& surface) {
    // RGBA32 means the byte order r, g, b, a on every machine, which is the order of `Pixel`'s
    // members.
    const Surface converted = Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) throw base::Error("An image could not be converted: {}", SDL_GetError());
    Image image({converted->w, converted->h});
    const auto* row = static_cast<const std::byte*>(converted->pixels);
    for (int y = 0; y < converted->h && converted->w > 0; ++y, row += converted->pitch) {
        // Row by row, because a surface's pitch may be more than its pixels take.
        std::memcpy(&image.at(0, y), row, converted->w * sizeof(Pixel));
    }
    return image;
}

// The surface borrows `_pixels`: it must go before the image does, and freeing it leaves the
// pixels alone.
Image::Surface Image::AsSurface() const {
    constexpr int PIXEL_BYTES = sizeof(Pixel);
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _size.x, _size.y, PIXEL_BYTES * 8,
                                                  _size.x * PIXEL_BYTES, SDL_PIXELFORMAT_RGBA32));
}

std::string Image::EncodePng() const {
    if (_pixels.empty()) throw base::Error("An image without pixels cannot be encoded");
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // SDL_FALSE keeps SDL from closing the stream, which lives on the stack and has no close
    // function.
    if (IMG_SavePNG_RW(AsSurface().get(), &stream, SDL_FALSE) != 0) {
        throw base::Error("An image could not be encoded: {}", SDL_GetError());
    }
    return bytes;
}

void Image::SavePng(const std::filesystem::path& file) const { device::Files::Write(file, EncodePng()); }

void Image::Paste(const Image& source, base::Vec2i corner) {
    // Negative when the source is larger, so that no corner passes the check. A source 30 wide in
    // an image of 100 leaves 70, and a corner at 70 fills columns 70 to 99.
    const base::Vec2i room = _size - source._size;
    if (corner.x < 0 || corner.y < 0 || corner.x > room.x || corner.y > room.y) {
        throw base::Error("{} x {} pixels do not fit at ({}, {}) of {} x {}", source._size.x, source._size.y, corner.x,
                          corner.y, _size.x, _size.y);
    }
    for (int y = 0; y < source._size.y && source._size.x > 0; ++y) {
        std::copy_n(&source.at(0, y), source._size.x, &at(corner.x, corner.y + y));
    }
}

std::string Image::Pack() const {
    std::string packed = device::Gzip({reinterpret_cast<const char*>(_pixels.data()), _pixels.size() * sizeof(Pixel)},
                                      device::Compression::Fastest);
    packed.shrink_to_fit();
    return packed;
}

Image Image::Unpack(std::string_view packed, base::Vec2i size) {
    const std::string bytes = device::Gunzip(packed);
    Image image(size);
    // Only the byte count can betray a wrong size: 10 x 10 needs 400 bytes, but 20 x 5 would pass
    // as well.
    if (bytes.size() != image.pixels().size_bytes()) {
        throw base::FormatError("Packed pixels unpack to {} bytes, not to an image of {} x {}", bytes.size(), size.x,
                                size.y);
    }
    std::memcpy(image.pixels().data(), bytes.data(), bytes.size());
    return image;
}

}  // namespace engine
