#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/ui/placement.h"

namespace engine {

class Image;
class Texture;

/// A picture for the UI: a drawing (SVG), which is rasterised at the size that it is shown at, or a texture.
class Sprite : public Asset {
public:
    static void Describe(base::TypeBuilder<Sprite>& type);

    /// The root element gives the size in `viewBox`, and may give the border as `data-border="left top right bottom"`
    /// or as one number. Throws `FormatError` when the text is no such drawing.
    static base::Shared<Sprite> FromSvg(std::string svg);
    static base::Shared<Sprite> FromTexture(base::Shared<Texture> texture);

    /// In the drawing's units or the texture's pixels.
    base::Vec2 size() const;
    /// Empty for a drawing.
    const base::Shared<Texture>& texture() const { return _texture; }
    /// Empty for a texture.
    const std::string& svg() const { return _svg; }

    /// The pixels of a drawing, at this width.
    Image Rasterise(int width) const;

    void OnLoaded() override;

    /// The margins that keep their size when an image stretches the middle.
    Insets border;

private:
    base::Shared<Texture> _texture;
    std::string _svg;
    base::Vec2 _svgSize;
};

}  // namespace engine
