#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

/// Shows a texture as it is from frame to frame: a download, or what a camera sees. Without one it is a plain box.
class RawImage final : public Graphic {
public:
    static void Describe(base::TypeBuilder<RawImage>& type);

    base::Shared<Texture> texture;
    /// The part that is shown, as fractions from the picture's bottom left corner.
    base::Rect uvRect{{0, 0}, {1, 1}};
    bool preserveAspect = false;

private:
    void Paint(Painter& painter) override;
};

}  // namespace engine
