/*
 * Paints a sprite, a nine-sliced sprite, a rounded box or a flat box, and can show just a part of
 * it. `Paint` settles the area and the fill, sets cuts where the fill is partial, and leaves the
 * drawing to `PaintWhole`. The shape is laid out at full size and then cut, so borders and corners
 * do not squeeze as `fillAmount` changes. `SolidArea` repeats the corner arithmetic of the
 * painting, and the two must stay in step.
 */
#include "engine/ui/ui_image.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/ui_system.h"

namespace engine {

using base::Rect;
using base::Vec2;

namespace {

/// `borderScale` is the units that one unit of the border takes. It gives way where the area is too small for it.
float FittedBorderScale(const Sprite& sprite, const Rect& area, float borderScale) {
    // The scale can only shrink here. Borders that total 128 on an area 64 wide bring a scale of 1
    // down to 64 / 128 = 0.5, so opposite borders meet and do not overlap. An axis without a
    // border is skipped, as it would divide by zero.
    for (const int axis : {0, 1}) {
        const float total = sprite.border.total()[axis];
        if (total > 0) borderScale = std::min(borderScale, area.size[axis] / total);
    }
    return borderScale;
}

void PaintSliced(Painter& painter, const Sprite& sprite, const Rect& area, float borderScale, base::Color color) {
    const Insets& border = sprite.border;
    borderScale = FittedBorderScale(sprite, area, borderScale);
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(borderScale > 0)) return;

    const Patch patch = painter.atlas().PatchOf(sprite, painter.rasterScale() * borderScale);
    // Four lines on both axes bound the slices. For an area from 0 to 200, a border of 64, a scale
    // of 0.5 and a sprite of 144, the edges are 0, 32, 168 and 200, and the matching fractions 0,
    // 0.44, 0.56 and 1.
    const std::array edges{area.min(), area.min() + border.low() * borderScale,
                           area.max() - border.high() * borderScale, area.max()};
    const std::array fractions{Vec2(0), border.low() / sprite.size(), 1.0f - border.high() / sprite.size(), Vec2(1)};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Step 0 gives the low corner of the current slice and step 1 the high one, with x
            // taken by column and y by row.
            const auto at = [&](const std::array<Vec2, 4>& lines, size_t step) {
                return Vec2(lines[column + step].x, lines[row + step].y);
            };
            painter.DrawBox(Rect::FromMinMax(at(edges, 0), at(edges, 1)),
                            patch.Part(at(fractions, 0), at(fractions, 1)), color);
        }
    }
}

bool HasBorder(const Sprite& sprite) { return sprite.border.total() != Vec2(); }

}  // namespace

void UiImage::Describe(base::TypeBuilder<UiImage>& type) {
    type.Name("Image")
        .Base<Graphic>()
        .Field("sprite", &UiImage::sprite)
        .Field("radius", &UiImage::radius)
        .Field("preserveAspect", &UiImage::preserveAspect)
        .Field("borderScale", &UiImage::borderScale)
        .Field("fill", &UiImage::fill)
        .Field("fillAmount", &UiImage::fillAmount);
}

void UiImage::Paint(Painter& painter) {
    const Rect area = sprite && preserveAspect && !HasBorder(*sprite) ? FittedIn(rect(), sprite->size()) : rect();
    if (area.isEmpty()) return;
    if (fill == Fill::None || fillAmount >= 1) return PaintWhole(painter, area);
    // Zero, negative and NaN amounts show nothing.
    if (!(fillAmount > 0)) return;

    const auto paintUpTo = [&](Vec2 point, Vec2 keptSide) {
        // The cut is a named local so that it lives while the shape is painted. It runs through
        // `point` and keeps the side that `keptSide` points to.
        const Painter::Cut cut(painter, point, keptSide);
        PaintWhole(painter, area);
    };
    switch (fill) {
        case Fill::None: break;
        // At 0.25 of an area from 0 to 200, `Right` cuts at 50 and keeps what lies left of it,
        // while `Left` cuts at 150 and keeps what lies right.
        case Fill::Right: return paintUpTo(area.min() + area.size * fillAmount, {-1, 0});
        case Fill::Up: return paintUpTo(area.min() + area.size * fillAmount, {0, -1});
        case Fill::Left: return paintUpTo(area.max() - area.size * fillAmount, {1, 0});
        case Fill::Down: return paintUpTo(area.max() - area.size * fillAmount, {0, 1});
        case Fill::Clockwise: return PaintSector(painter, area, 0, fillAmount);
        // Takes the last part of the turn: 0.25 covers 0.75 to 1, which ends at the top.
        case Fill::Anticlockwise: return PaintSector(painter, area, 1 - fillAmount, 1);
    }
}

std::optional<Rect> UiImage::SolidArea() const {
    // A sprite's pixels may be transparent anywhere; a plain box is opaque but for its rounded corners.
    if (sprite || (fill != Fill::None && fillAmount < 1)) return std::nullopt;
    const Rect area = rect();
    if (area.isEmpty() || radius <= 0) return area;
    const Sprite& box = UiSystem::current().roundedBox();
    // Fitted just as `PaintSliced` does it. With a border of 64, a radius of 32 gives a scale of
    // 0.5, so a box of 200 by 100 is solid from 32 to 168 across and from 32 to 68 up.
    const float borderScale = FittedBorderScale(box, area, radius / box.border.left);
    if (!(borderScale > 0)) return std::nullopt;
    return Rect::FromMinMax(area.min() + box.border.low() * borderScale, area.max() - box.border.high() * borderScale);
}

void UiImage::PaintWhole(Painter& painter, const Rect& area) const {
    if (sprite && HasBorder(*sprite)) {
        PaintSliced(painter, *sprite, area, borderScale, color);
    } else if (sprite) {
        const Vec2 stretch = area.size / glm::max(sprite->size(), Vec2(1));
        // The larger stretch decides the resolution: a 100 by 50 sprite on 200 by 200 stretches by
        // 2 and 4, and is rastered for 4 so that neither axis lacks detail.
        const float scale = painter.rasterScale() * std::max(stretch.x, stretch.y);
        painter.DrawBox(area, painter.atlas().PatchOf(*sprite, scale), color);
    } else if (radius > 0) {
        const Sprite& box = UiSystem::current().roundedBox();
        PaintSliced(painter, box, area, radius / box.border.left, color);
    } else {
        painter.DrawFlatBox(area, color);
    }
}

void UiImage::PaintSector(Painter& painter, const Rect& area, float fromTurns, float toTurns) const {
    // Two cuts leave at most half a turn.
    if (toTurns - fromTurns > 0.5f) {
        // A sector from 0 to 0.8 is painted as 0 to 0.4 and 0.4 to 0.8. One split is enough for
        // anything up to a full turn.
        const float middle = (fromTurns + toTurns) / 2;
        PaintSector(painter, area, fromTurns, middle);
        PaintSector(painter, area, middle, toTurns);
        return;
    }
    // The direction of clockwise travel at that point of the turn: right at 0, down at 0.25. The
    // start cut keeps what lies ahead of it and the end cut, negated, what lies behind, so 0 to
    // 0.25 leaves the upper right quarter.
    const auto clockwiseOf = [](float turns) {
        return Vec2(std::cos(turns * 2 * base::PI), -std::sin(turns * 2 * base::PI));
    };
    const Painter::Cut start(painter, area.center(), clockwiseOf(fromTurns));
    const Painter::Cut end(painter, area.center(), -clockwiseOf(toTurns));
    PaintWhole(painter, area);
}

}  // namespace engine
