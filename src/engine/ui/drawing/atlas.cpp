/*
 * Packs pictures into shared pages and remembers where each one went, so that a picture is
 * rasterised once per size until the atlas is emptied. A drawing or glyph is looked up by its key;
 * if it is new, it is rasterised, given a gutter and put on a shelf of the newest page. Nothing is
 * taken out singly: trimming drops everything at once. The textures are owned here and patches
 * merely point at them, so patches must be fetched anew after a trim.
 */
#include "engine/ui/drawing/atlas.h"

#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"

namespace engine {

using base::Vec2;
using base::Vec2i;

namespace {

const Vec2i PAGE_SIZE{2048, 1024};
/// An image with a longer side than this gets a texture of its own.
constexpr int MAX_PACKED_SIZE = 640;
constexpr float MAX_DRAWING_SIZE = 2048;
/// A drawing is rasterised at one of this many sizes between one and its double, so that a tween reuses them.
constexpr float SIZES_PER_DOUBLING = 8;
constexpr int SHELF_HEIGHT_STEP = 8;

int64_t AreaOf(Vec2i size) { return int64_t{size.x} * size.y; }

/// Repeats the outermost pixels once more, so that filtering never reads a neighbour in the atlas.
Image WithGutter(const Image& image) {
    const Vec2i last = image.size() - 1;
    Image padded(image.size() + 2);
    for (int y = 0; y < padded.size().y; ++y) {
        // An image two rows high becomes four: rows 0 and 1 both copy its first, rows 2 and 3 its
        // last.
        const int row = std::clamp(y - 1, 0, last.y);
        std::copy_n(&image.at(0, row), image.size().x, &padded.at(1, y));
        padded.at(0, y) = image.at(0, row);
        padded.at(last.x + 2, y) = image.at(last.x, row);
    }
    return padded;
}

}  // namespace

Patch Atlas::White() {
    if (!_white.texture) _white = Add(Image({1, 1}, Pixel::From(base::WHITE)));
    return _white;
}

Texture& Atlas::page() {
    if (!_page) _page = &AddTexture(PAGE_SIZE);
    return *_page;
}

Patch Atlas::PatchOf(const Sprite& sprite, float scale) {
    if (sprite.texture()) return Patch::Whole(*sprite.texture());

    const Vec2 size = sprite.size();
    // A scale of 1.5 becomes 2 to the power 5/8, about 1.54. It goes up and not down, so that the
    // picture is shrunk when drawn, not stretched, unless the limit below steps in.
    const float stepped = std::exp2(std::ceil(std::log2(scale) * SIZES_PER_DOUBLING) / SIZES_PER_DOUBLING);
    const float limited = std::min(stepped, MAX_DRAWING_SIZE / std::max(size.x, size.y));
    const int width = std::max(1, base::CeilToInt(size.x * limited));

    const base::Identity id = sprite.identity();
    // Keyed by width and not by scale, so that scales which come to the same width share one
    // picture.
    const Key key{id.slot, id.generation, static_cast<uint32_t>(width)};
    if (const auto known = _drawings.find(key); known != _drawings.end()) return known->second;

    // The image's size is rounded up, so the drawing may not reach its right and bottom edges.
    const Image image = sprite.Rasterise(width);
    ++Graphics::stats().rasterisedDrawings;
    const Vec2 used = glm::min(size * (static_cast<float>(width) / size.x) / Vec2(image.size()), Vec2(1));
    return _drawings[key] = Add(image).Part({0, 1 - used.y}, {used.x, 1});
}

const Atlas::Glyph& Atlas::GlyphOf(char32_t character, FontWeight weight, int pixelSize, int outlinePixels) {
    const Key key{character, static_cast<uint32_t>(weight), static_cast<uint32_t>(pixelSize),
                  static_cast<uint32_t>(outlinePixels)};
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

    const Font::Bitmap bitmap = Font::Of(weight).Rasterise(character, pixelSize, outlinePixels);
    ++Graphics::stats().rasterisedGlyphs;
    return _glyphs[key] = {Add(bitmap.image), {bitmap.corner, bitmap.image.size()}};
}

void Atlas::Trim() {
    // The first trim after a fresh start takes the pixels allocated so far as the need, and at
    // least one page. With a need of one page, everything is dropped once two pages' worth is
    // allocated, and the need with it.
    if (!_neededPixels) _neededPixels = std::max(_pixelCount, AreaOf(PAGE_SIZE));
    // Less than a page to spare: a second page would split the batches.
    if (_pixelCount >= *_neededPixels + AreaOf(PAGE_SIZE)) *this = {};
}

Patch Atlas::Add(const Image& image) {
    const Vec2i size = image.size();
    if (std::max(size.x, size.y) > MAX_PACKED_SIZE) {
        Texture& own = AddTexture(size);
        own.Update(image, {});
        return Patch::Whole(own);
    }

    // This comes first because it may open a new page, and `_page` must be the one that the corner
    // lies on.
    const Vec2i corner = Reserve(size + 2);
    _page->Update(WithGutter(image), corner);
    const Vec2 topLeft = corner + 1;
    return {_page, (topLeft + Vec2(0, size.y)) / Vec2(PAGE_SIZE), (topLeft + Vec2(size.x, 0)) / Vec2(PAGE_SIZE)};
}

Vec2i Atlas::Reserve(Vec2i size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        // A picture 20 high goes on shelves 20 to 38 high, so that low pictures do not use up tall
        // shelves.
        const bool suits = shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + SHELF_HEIGHT_STEP;
        if (suits && shelf.next.x + size.x <= PAGE_SIZE.x && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) {
        const int height = (size.y + SHELF_HEIGHT_STEP - 1) / SHELF_HEIGHT_STEP * SHELF_HEIGHT_STEP;
        int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (!_page || top + height > PAGE_SIZE.y) {
            // The old page stays in `_textures`, so its patches still hold, but nothing more is
            // put on it.
            _page = &AddTexture(PAGE_SIZE);
            _shelves.clear();
            top = 0;
        }
        best = &_shelves.emplace_back(Shelf{{0, top}, height});
    }
    return std::exchange(best->next, best->next + Vec2i(size.x, 0));
}

Texture& Atlas::AddTexture(Vec2i size) {
    _pixelCount += AreaOf(size);
    Texture& texture = *_textures.emplace_back(base::MakeShared<Texture>(size));
    texture.keepsPixels = false;
    return texture;
}

}  // namespace engine
