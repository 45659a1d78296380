#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/math/geometry.h"
#include "base/ref.h"
#include "engine/ui/text_style.h"

namespace engine {

class Image;
class Sprite;
class Texture;

/// A part of a texture, with the texture coordinates of its bottom left and top right corners.
struct Patch {
    static Patch Whole(Texture& texture) { return {&texture, {0, 1}, {1, 0}}; }

    /// The coordinates of a point given as fractions of the patch.
    base::Vec2 At(base::Vec2 fraction) const { return low + (high - low) * fraction; }
    Patch Part(base::Vec2 from, base::Vec2 to) const { return {texture, At(from), At(to)}; }

    Texture* texture = nullptr;
    base::Vec2 low;
    base::Vec2 high;
};

/// Rasterises drawings and glyphs at the sizes that are asked for, and packs them into as few textures as it can, so
/// that a whole screen takes one draw call. Patches are good until `Trim`.
class Atlas {
public:
    struct Glyph {
        Patch patch;
        base::Rect box;  ///< In pixels from the pen.
    };

    Patch White();
    /// Where the next pictures go, made if there is none yet.
    Texture& page();
    /// `scale` is the pixels to one unit of the sprite.
    Patch PatchOf(const Sprite& sprite, float scale);
    const Glyph& GlyphOf(char32_t character, FontWeight weight, int pixelSize, int outlinePixels);

    /// Starts afresh if it has grown too large. What is still in use comes back when it is next drawn.
    void Trim();

private:
    using Key = std::array<uint32_t, 4>;

    /// A row of the newest page, filled from the left.
    struct Shelf {
        base::Vec2i next;
        int height = 0;
    };

    Patch Add(const Image& image);
    base::Vec2i Reserve(base::Vec2i size);
    Texture& AddTexture(base::Vec2i size);

    std::map<Key, Patch> _drawings;
    std::map<Key, Glyph> _glyphs;
    Patch _white;
    std::vector<base::Shared<Texture>> _textures;
    Texture* _page = nullptr;
    std::vector<Shelf> _shelves;
    int64_t _pixelCount = 0;
    /// What the first picture after the last fresh start needed; nothing until that is known.
    std::optional<int64_t> _neededPixels;
};

}  // namespace engine
