#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math/color.h"

struct SDL_Surface;

namespace engine {

/// A colour in four bytes, with straight alpha.
struct Pixel {
    static Pixel From(base::Color color);
    base::Color ToColor() const;
    bool operator==(const Pixel&) const = default;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

/// Pixels in memory, row by row from the top left.
class Image {
public:
    /// The longest side that an image may have.
    static constexpr int MAX_SIZE = 8192;

    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    Image() = default;
    explicit Image(base::Vec2i size, Pixel fill = {});

    /// Reads a PNG or a JPEG; gives nothing for any other bytes.
    static std::optional<Image> Decode(std::string_view bytes);
    /// Copies a surface of any format.
    static Image FromSurface(SDL_Surface& surface);

    /// A surface over these very pixels, to be read only.
    Surface AsSurface() const;

    std::string EncodePng() const;
    /// The pixels deflated, quickly, to be kept in memory: far faster to make and read than a PNG, and as small for a
    /// drawn picture.
    std::string Pack() const;
    /// Throws for bytes that are not the packed pixels of an image of `size`.
    static Image Unpack(std::string_view packed, base::Vec2i size);
    /// Replaces the file, or throws.
    void SavePng(const std::filesystem::path& file) const;

    base::Vec2i size() const { return _size; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }
    Pixel& at(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }

    /// Overwrites the area whose top left is `corner`. Throws when `source` does not fit there.
    void Paste(const Image& source, base::Vec2i corner);

private:
    base::Vec2i _size;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
