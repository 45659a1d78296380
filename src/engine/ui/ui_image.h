#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Shows a sprite times its colour, in nine slices if the sprite has a border. Without a sprite it is a plain box.
/// Data calls it `Image`.
class UiImage final : public Graphic {
public:
    static void Describe(base::TypeBuilder<UiImage>& type);

    /// The way in which the visible part grows with `fillAmount`. The radial ones start at the top.
    enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

    base::Shared<Sprite> sprite;
    /// Rounds the corners of a plain box; half of its height or more makes a pill or a disc.
    float radius = 0;
    /// Keeps the proportions of a sprite without a border, centred in the rectangle.
    bool preserveAspect = true;
    /// Canvas units to one unit of the sprite's border.
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;

private:
    void Paint(Painter& painter) override;
    std::optional<base::Rect> SolidArea() const override;
    void PaintWhole(Painter& painter, const base::Rect& area) const;
    void PaintSector(Painter& painter, const base::Rect& area, float fromTurns, float toTurns) const;
};

}  // namespace engine
