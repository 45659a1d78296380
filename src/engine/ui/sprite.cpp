/*
 * Holds a picture as a texture or as SVG text and reports its size from whichever it has. Of the
 * SVG, only the opening tag is searched, as plain text, for the view box and the border. The whole
 * text is kept, and `Rasterise` draws it at the width asked for.
 */
#include "engine/ui/sprite.h"

#include <SDL_image.h>

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The numbers in an attribute of an element; none when it has no such attribute.
std::vector<float> NumbersOf(std::string_view element, std::string_view attribute) {
    const size_t name = element.find(fmt::format("{}=", attribute));
    if (name == std::string_view::npos) return {};
    std::string_view value = element.substr(name + attribute.size() + 1);
    // The search for the closing quote starts at 1 to skip the opening one. Trimming then takes
    // off the quote that is left.
    value = base::Trim(value.substr(0, value.find_first_of("\"'", 1)), "\"'");

    std::vector<float> numbers;
    // Commas and runs of spaces both separate, so `0, 0,24 24` gives four numbers.
    for (const std::string& part : base::Split(base::Replace(value, ",", " "), ' ', base::EmptyParts::Drop)) {
        numbers.push_back(base::Parse<float>(part));
    }
    return numbers;
}

}  // namespace

void Sprite::Describe(base::TypeBuilder<Sprite>& type) {
    type.Field("texture", &Sprite::_texture).Field("border", &Sprite::border);
}

base::Shared<Sprite> Sprite::FromSvg(std::string svg) {
    // Without an `<svg` the search gives `npos`, which `substr` would reject by throwing. Limited
    // to the length, it leaves an empty root, which fails the check of the view box below.
    std::string_view root = std::string_view(svg).substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));

    const std::vector<float> viewBox = NumbersOf(root, "viewBox");
    // Written as a negation so that a NaN size is refused as well.
    if (viewBox.size() != 4 || !(viewBox[2] > 0 && viewBox[3] > 0)) {
        throw base::FormatError("Expected an <svg> element with a viewBox of four numbers");
    }
    const auto sprite = base::MakeShared<Sprite>();
    sprite->_svgSize = {viewBox[2], viewBox[3]};

    const std::vector<float> border = NumbersOf(root, "data-border");
    if (border.size() == 1) {
        sprite->border = Insets::Even(base::Vec2(border[0]));
    } else if (border.size() == 4) {
        // In the order of the fields of `Insets`: left, top, right, bottom.
        sprite->border = {border[0], border[1], border[2], border[3]};
    } else if (!border.empty()) {
        throw base::FormatError("Expected one number or four in data-border, but found {}", border.size());
    }
    // Comes last because `root` is a view into this string.
    sprite->_svg = std::move(svg);
    return sprite;
}

base::Shared<Sprite> Sprite::FromTexture(base::Shared<Texture> texture) {
    const auto sprite = base::MakeShared<Sprite>();
    // The name has to be read before the texture is moved away.
    sprite->setName(texture->name());
    sprite->_texture = std::move(texture);
    return sprite;
}

base::Vec2 Sprite::size() const { return _texture ? base::Vec2(_texture->size()) : _svgSize; }

Image Sprite::Rasterise(int width) const {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size())), SDL_RWclose);
    // A height of 0 lets SDL_image work it out from the width and the picture's proportions. The
    // stream stays ours to close.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream.get(), width, 0),
                                                                           SDL_FreeSurface);
    if (!surface) throw base::Error("Cannot draw {}: {}", DebugName(), SDL_GetError());
    return Image::FromSurface(*surface);
}

void Sprite::OnLoaded() {
    // SVG text alone is enough, as such a sprite has no texture of its own at first.
    if (!_texture && _svg.empty()) throw base::Error("A sprite needs a texture");
}

}  // namespace engine
