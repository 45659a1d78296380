/*
 * Works out a rounded hole in a rectangle and covers the rest with colour. `BoxIn` brings the
 * followed rectangle into the mask's space, `Hole` splits it into a core and a radius, and both
 * the press test and the painting use that shape. It is worked out anew on each call, so it keeps
 * up with a target that moves.
 */
#include "engine/ui/cut_out.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/rect_transform.h"

namespace engine {

using base::Rect;
using base::Vec2;

namespace {

constexpr int STEPS_PER_CORNER = 10;

/// A rounded box, as the points within `radius` of a smaller one.
struct Hole {
    Hole(const CutOut& cutOut, const SceneObject& space, const Rect& within) {
        const Rect box = cutOut.BoxIn(space, within);
        // A box of 200 by 100 with a radius of 80 gets 50, half its shorter side, which leaves a
        // core of 100 by 0.
        radius = base::Clamp(cutOut.radius, 0, std::min(box.size.x, box.size.y) / 2);
        core = Insets::Even(Vec2(radius)).Shrink(box);
    }

    bool Contains(Vec2 point) const {
        return glm::distance(point, glm::clamp(point, core.min(), core.max())) <= radius;
    }

    /// A point at this distance from the core. The steps go round anticlockwise, corner by corner.
    Vec2 Around(int step, float distance) const {
        // A corner has 11 steps, from 0 to 90 degrees inclusive. Steps 10 and 11 share an angle
        // but not a corner, so a straight side joins them. Step 44 wraps round to step 0 and
        // closes the ring.
        const int corner = step / (STEPS_PER_CORNER + 1) % 4;
        const float quarters =
            static_cast<float>(corner) + static_cast<float>(step % (STEPS_PER_CORNER + 1)) / STEPS_PER_CORNER;
        const Vec2 side(corner == 0 || corner == 3, corner < 2);
        return core.position + core.size * side +
               Vec2(std::cos(quarters * base::PI / 2), std::sin(quarters * base::PI / 2)) * distance;
    }

    Rect core;
    float radius = 0;
};

}  // namespace

void CutOut::Describe(base::TypeBuilder<CutOut>& type) {
    type.Field("follow", &CutOut::follow).Field("padding", &CutOut::padding).Field("radius", &CutOut::radius);
}

Rect CutOut::BoxIn(const SceneObject& space, const Rect& within) const {
    const SceneObject& source = follow ? *follow : object();
    const Rect box = BoxAround(RectTransform::RectOf(source), [&](base::Vec3 corner) {
        return space.InverseTransformPoint(source.TransformPoint(corner));
    });
    const Rect padded = Insets::Even(Vec2(-padding)).Shrink(box);
    // With `within` starting at 0 and a padding of 10, a box that starts at 5 is widened to 0, not
    // to -5. One that starts at -3 stays there, since only the padding is trimmed and not the box.
    return Rect::FromMinMax(glm::max(padded.min(), glm::min(box.min(), within.min())),
                            glm::min(padded.max(), glm::max(box.max(), within.max())));
}

void CutOutMask::Describe(base::TypeBuilder<CutOutMask>& type) {
    type.Base<Graphic>().Field("target", &CutOutMask::target).Field("softness", &CutOutMask::softness);
}

bool CutOutMask::Catches(Vec2 point) const {
    // The soft edge lies outside the hole's radius, so it still catches presses.
    return blocksPointer && !(hasHole() && Hole(*target, object(), rect()).Contains(point));
}

void CutOutMask::Paint(Painter& painter) {
    const Rect area = rect();
    const Patch white = painter.atlas().White();
    if (!hasHole()) return painter.DrawBox(area, white, color);

    // The outer ring reaches far past the rectangle, and these cuts along its four sides hold it
    // in. They have to outlive both rings.
    const Painter::Cut left(painter, area.min(), {1, 0});
    const Painter::Cut bottom(painter, area.min(), {0, 1});
    const Painter::Cut right(painter, area.max(), {-1, 0});
    const Painter::Cut top(painter, area.max(), {0, -1});

    // Two rings around the hole: its soft edge, and one wide enough to cover all the rest.
    const Hole hole(*target, object(), area);
    const float edge = hole.radius + softness;
    // Half the area's diagonal plus the distance between the centres would reach its farthest
    // corner. The other half is slack, because the flat pieces between steps dip inside the
    // circle.
    const float far = edge + glm::length(area.size) + glm::distance(area.center(), hole.core.center());
    const auto paintRing = [&](float inner, base::Color innerColor, float outer) {
        for (int step = 0; step < 4 * (STEPS_PER_CORNER + 1); ++step) {
            const std::array<Painter::Corner, 4> corners{{{hole.Around(step, inner), white.low, innerColor},
                                                          {hole.Around(step, outer), white.low, color},
                                                          {hole.Around(step + 1, outer), white.low, color},
                                                          {hole.Around(step + 1, inner), white.low, innerColor}}};
            painter.DrawPolygon(*white.texture, corners);
        }
    };
    paintRing(hole.radius, color.WithAlpha(0), edge);
    paintRing(edge, color, far);
}

}  // namespace engine
