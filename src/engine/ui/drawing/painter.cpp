/*
 * Turns a list of widgets into textured polygons in clip space, and sends them at once or keeps
 * them to be drawn later. Filling first finds the solid boxes, then prepares each widget in turn
 * and lets it draw. What a widget draws is shifted by the effect, cut by the masks, split around
 * the area that a later solid hides, and only then coloured and projected. The transform, cuts,
 * scales and hidden area are shared state that holds for one widget at a time, so drawing calls
 * make sense only after that widget was prepared.
 */
#include "engine/ui/drawing/painter.h"

#include "engine/ui/graphic.h"

namespace engine {

using base::Color;
using base::Mat4;
using base::Vec2;
using base::Vec3;

namespace {

// Between these scales, a press or a pop only stretches the pictures that were made for the object at rest.
constexpr float MIN_REST_SCALE = 0.55f;
constexpr float MAX_REST_SCALE = 1.3f;
constexpr float SNAP_TOLERANCE = 0.002f;
/// A solid smaller than this part of the screen hides too little to pay for the pieces it cuts.
constexpr float MIN_SOLID_SHARE = 0.02f;
/// Pixels by which a solid's edges are drawn in, so that rounding never uncovers a pixel along them.
constexpr float SOLID_MARGIN = 1;

// Off the screen, scales go up in steps of the square root of 2: 3 pixels per unit become 4. On
// the screen they hang on the rest scale: with 2 at rest, 2.4 is 1.2 times that and stays at 2,
// while 3 is 1.5 times that and goes to 4. Anything below 0.55 times gets half the rest scale.
float ChooseRasterScale(float pixelsPerUnit, const UiProjection& projection) {
    if (!projection.isScreen()) return std::exp2(std::ceil(std::log2(pixelsPerUnit) * 2) / 2);
    const float relative = pixelsPerUnit / projection.restScale;
    if (relative < MIN_REST_SCALE) return projection.restScale / 2;
    return projection.restScale * std::exp2(std::max(0.0f, std::ceil(std::log2(relative / MAX_REST_SCALE))));
}

/// Where an area of an object's space lies on the screen, if the object is not turned there.
std::optional<base::Rect> PixelsOf(const UiProjection& projection, const Mat4& localToWorld, const base::Rect& area) {
    // Two opposite corners give the box, and the third shows whether it is turned: it must share
    // its x with one and its y with the other exactly. A mirrored or half-turned box passes, so
    // the corners are sorted at the end.
    const auto low = projection.ToPixels(localToWorld, area.min());
    const auto high = projection.ToPixels(localToWorld, area.max());
    const auto across = projection.ToPixels(localToWorld, {area.min().x, area.max().y});
    if (!low || !high || !across || across->x != low->x || across->y != high->y) return std::nullopt;
    return base::Rect::FromMinMax(glm::min(*low, *high), glm::max(*low, *high));
}

}  // namespace

Painter::Cut::Cut(Painter& painter, Vec2 point, Vec2 keptSide) : _painter(painter) {
    // A cut is a line held as (a, b, c), which keeps the points where a * x + b * y + c is not
    // negative: the point (10, 0) with the kept side (1, 0) gives (1, 0, -10), which keeps x from
    // 10 up. The offset is added because polygons are shifted before they are cut.
    painter._cuts.emplace_back(keptSide, -glm::dot(keptSide, point + painter.effect.offset));
}

void Painter::Paint(const WidgetList& list) {
    if (Fill(_mesh, list)) _mesh.Flush(!list.entries().front().projection->isScreen());
}

void Painter::Record(const WidgetList& list) {
    // Cleared before the list is looked at, so that an empty list does not leave the last
    // recording behind.
    _recorded.Clear();
    if (!Fill(_recorded, list)) return;
    _recordedTestsDepth = !list.entries().front().projection->isScreen();
    _recorded.SendTextures();
}

void Painter::DrawRecorded() { _recorded.Flush(_recordedTestsDepth); }

void Painter::Rehearse(bool asWorld) {
    // This replaces what the mesh held, so after a rehearsal for the screen the list must be
    // recorded again before it is drawn.
    UiMesh& mesh = asWorld ? _mesh : _recorded;
    const Pixel clear = Pixel::From(base::CLEAR);
    // Over the whole picture, so that the driver cannot skip it.
    const std::array<UiMesh::Vertex, 3> corners{
        {{{-1, -1, 0, 1}, {}, clear}, {{3, -1, 0, 1}, {}, clear}, {{-1, 3, 0, 1}, {}, clear}}};
    mesh.Clear();
    // Its page only, which the atlas fills as it would have without.
    mesh.AddPolygon(_atlas.page(), corners);
    mesh.Flush(asWorld);
}

bool Painter::Fill(UiMesh& mesh, const WidgetList& list) {
    _screenCover = 0;
    if (list.entries().empty()) return false;
    mesh.Clear();
    _filled = &mesh;
    // This needs the whole list before the first widget is drawn, since a widget is hidden by
    // solids that come after it.
    FindSolids(list.entries());
    for (size_t index = 0; index < list.entries().size(); ++index) {
        const WidgetList::Entry& entry = list.entries()[index];
        if (!entry.widget->isDrawn() || !Prepare(entry)) continue;
        // It reads the transform that `Prepare` has just set.
        _hidden = HiddenArea(index, entry);
        // Left enabled, a widget that cannot be drawn would report so in every frame.
        if (!base::Guarded("drawing", entry.widget, [&] { entry.widget->Draw(*this); }))
            entry.widget->setEnabled(false);
    }
    return true;
}

void Painter::FindSolids(std::span<const WidgetList::Entry> entries) {
    _solids.clear();
    // The first entry's projection speaks for the whole list.
    if (!entries.front().projection->isScreen()) return;
    for (size_t index = 0; index < entries.size(); ++index) {
        const WidgetList::Entry& entry = entries[index];
        const auto* graphic = dynamic_cast<const Graphic*>(entry.widget);
        if (!graphic || !graphic->isDrawn() || entry.context.alpha < 1) continue;
        if ((graphic->tint * graphic->color).a < 1) continue;
        const std::optional<base::Rect> area = graphic->SolidArea();
        if (!area) continue;
        std::optional<base::Rect> shown =
            PixelsOf(*entry.projection, entry.context.nudge * entry.widget->object().localToWorld(), *area);
        // What a mask leaves of the box is as solid.
        for (const Widget* mask : entry.context.masks()) {
            if (!shown) break;
            const auto kept = PixelsOf(*entry.projection, mask->object().localToWorld(), mask->rect());
            // A turned mask has no box on the screen, so the solid is given up: claiming too much
            // would leave holes in the picture.
            shown = kept ? std::optional(shown->Intersection(*kept)) : std::nullopt;
        }
        if (!shown) continue;
        const base::Rect pixels = base::Rect::FromMinMax(shown->min() + SOLID_MARGIN, shown->max() - SOLID_MARGIN);
        const Vec2 screen = entry.projection->pictureSize;
        // On a screen of 1920 by 1080 the least is 41472 pixels, so a box of 200 by 200 is passed
        // over.
        if (pixels.isEmpty() || pixels.size.x * pixels.size.y < MIN_SOLID_SHARE * screen.x * screen.y) continue;
        _solids.push_back({index, pixels});
    }
}

std::optional<base::Rect> Painter::HiddenArea(size_t entry, const WidgetList::Entry& prepared) const {
    // Solids are stored in drawing order, so if the last one is not after this entry, none is.
    if (_solids.empty() || _solids.back().entry <= entry) return std::nullopt;
    // The hole is a box in the widget's own space, which matches the solid's box only if neither
    // is turned.
    if (_localToClip[0][1] != 0 || _localToClip[1][0] != 0) return std::nullopt;
    const Mat4 localToWorld = prepared.context.nudge * prepared.widget->object().localToWorld();
    const std::optional<base::Rect> own = PixelsOf(*prepared.projection, localToWorld, prepared.widget->rect());
    if (!own) return std::nullopt;
    const Solid* best = nullptr;
    float mostHidden = 0;
    for (const Solid& solid : _solids) {
        if (solid.entry <= entry) continue;
        const base::Rect shared = own->Intersection(solid.pixels);
        const float hidden = shared.isEmpty() ? 0 : shared.size.x * shared.size.y;
        // Only one solid is used, the one that hides the most, since polygons are split around a
        // single hole.
        if (hidden > mostHidden) std::tie(best, mostHidden) = std::pair(&solid, hidden);
    }
    if (!best) return std::nullopt;
    const auto from = prepared.projection->ToLocal(localToWorld, best->pixels.min());
    const auto to = prepared.projection->ToLocal(localToWorld, best->pixels.max());
    if (!from || !to) return std::nullopt;
    // This is the whole solid and not just the shared part, so that what a widget draws beyond its
    // rectangle is left out there too.
    return base::Rect::FromMinMax(glm::min(*from, *to), glm::max(*from, *to));
}

// Measures the widget's scale by projecting one unit along each axis, and keeps the larger. It
// returns false, and the widget is skipped, if it is fully transparent, if a point has no place in
// the picture, or if the scale is zero or not finite, which the logarithms and divisions further
// on could not take.
bool Painter::Prepare(const WidgetList::Entry& entry) {
    if (entry.context.alpha <= 0) return false;
    const UiProjection& projection = *entry.projection;
    const Mat4 localToWorld = entry.context.nudge * entry.widget->object().localToWorld();
    const auto origin = projection.ToPixels(localToWorld, {0, 0});
    const auto right = projection.ToPixels(localToWorld, {1, 0});
    const auto up = projection.ToPixels(localToWorld, {0, 1});
    if (!origin || !right || !up) return false;
    const float pixelsPerUnit = std::max(glm::distance(*origin, *right), glm::distance(*origin, *up));
    if (!std::isnormal(pixelsPerUnit)) return false;

    // An effect that one widget leaves set must not reach the next.
    effect = {};
    _localToClip = projection.worldToClip * localToWorld;
    _isOnScreen = projection.isScreen();
    _alpha = entry.context.alpha;
    _rasterScale = ChooseRasterScale(pixelsPerUnit, projection);
    const float skew =
        glm::distance(*right - *origin, Vec2(_rasterScale, 0)) + glm::distance(*up - *origin, Vec2(0, _rasterScale));
    // Snapping works only if one unit spans exactly the raster scale in pixels, upright and not
    // mirrored. A widget that is turned or in the middle of a pop has no pixel origin and moves
    // smoothly.
    _pixelOrigin = projection.isScreen() && skew < SNAP_TOLERANCE ? origin : std::nullopt;
    _cuts.clear();
    for (const Widget* mask : entry.context.masks()) AddMask(*mask, localToWorld);
    return true;
}

// Each mask coordinate is a linear function of the local x and y, so each side of the mask becomes
// one cut in local space. With a mask from 0 to 100 and a widget shifted right by 30 in it, the
// cuts across are (1, 0, 30) and (-1, 0, 70), which keep x from -30 to 70. The effect's offset is
// left out: a shifted shadow is still cut where the mask lies.
void Painter::AddMask(const Widget& mask, const Mat4& localToWorld) {
    const auto toMask = [&](Vec3 local) -> Vec2 {
        return mask.object().InverseTransformPoint(base::TransformPoint(localToWorld, local));
    };
    // A long lever keeps rounding out of the directions.
    constexpr float LEVER = 1024;
    const Vec2 origin = toMask({});
    const Vec2 right = (toMask({LEVER, 0, 0}) - origin) / LEVER;
    const Vec2 up = (toMask({0, LEVER, 0}) - origin) / LEVER;
    const base::Rect area = mask.rect();
    for (const int axis : {0, 1}) {
        _cuts.emplace_back(right[axis], up[axis], origin[axis] - area.min()[axis]);
        _cuts.emplace_back(-right[axis], -up[axis], area.max()[axis] - origin[axis]);
    }
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!_pixelOrigin) return point;
    const Vec2 pixel = *_pixelOrigin + point * _rasterScale;
    // With the origin at pixel 10.25 and a scale of 2, the point 3 falls on pixel 16.25 and moves
    // to 2.875, which is pixel 16. The tolerance sends values just under a half up as well, so
    // that rounding errors do not make a picture jump by a pixel.
    return point + (glm::floor(pixel + 0.5f + SNAP_TOLERANCE) - pixel) / _rasterScale;
}

void Painter::DrawBox(const base::Rect& area, const Patch& patch, Color color) {
    if (area.isEmpty()) return;
    const auto corner = [&](Vec2 at) { return Corner{area.position + area.size * at, patch.At(at), color}; };
    const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    DrawPolygon(*patch.texture, corners);
}

void Painter::DrawFlatBox(const base::Rect& area, Color color) {
    const Patch white = _atlas.White();
    DrawBox(area, white, color);
    // The strongest single box counts; boxes on top of each other are not added up.
    if (CoversScreen(area)) _screenCover = std::max(_screenCover, (effect.tint * color).a * _alpha);
}

bool Painter::CoversScreen(const base::Rect& area) const {
    if (!_isOnScreen || !_cuts.empty() || effect.silhouette) return false;
    std::array<Vec2, 4> corners;
    for (int index = 0; index < 4; ++index) {
        // This gives the corners in order around the box: (0, 0), (1, 0), (1, 1), (0, 1).
        const Vec2 at(index == 1 || index == 2, index >= 2);
        const base::Vec4 clip = _localToClip * base::Vec4(area.position + area.size * at + effect.offset, 0, 1);
        corners[index] = Vec2(clip) / clip.w;
    }
    // Each corner of the screen lies on the inner side of every edge, whichever way the box winds.
    const auto side = [&](int edge, Vec2 point) {
        const Vec2 from = corners[edge];
        const Vec2 along = corners[(edge + 1) % 4] - from;
        return along.x * (point.y - from.y) - along.y * (point.x - from.x);
    };
    // The opposite corner is inside, so its sign tells which side of an edge is the inner one. It
    // is zero for a box squashed to a line, which covers nothing.
    const float winding = side(0, corners[2]);
    for (const Vec2& screenCorner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        for (int edge = 0; edge < 4; ++edge) {
            // A screen corner right on an edge gives zero and passes, so a box that fits the
            // screen exactly covers it.
            if (side(edge, screenCorner) * winding < 0) return false;
        }
    }
    return winding != 0;
}

void Painter::DrawPolygon(Texture& texture, std::span<const Corner> corners) {
    _polygon.assign(corners.begin(), corners.end());
    // Shifted before the cuts, which are given for the shifted place.
    for (Corner& corner : _polygon) corner.position += effect.offset;
    for (const Vec3& cut : _cuts) ApplyCut(cut);
    // A shadow's own graphic hides more of it than anything else.
    const std::optional<base::Rect>& hole = _hole ? _hole : _hidden;
    if (hole && !hole->isEmpty()) return AddAroundHole(texture, *hole);
    AddPolygon(texture);
}

void Painter::AddAroundHole(Texture& texture, const base::Rect& hole) {
    // Left and right of the hole whole, then below and above it between the two. The pieces meet along the same
    // lines, so that each pixel is filled once.
    const Vec2 min = hole.min();
    const Vec2 max = hole.max();
    // In a box of 100 by 100, a hole from (20, 30) to (60, 70) leaves pieces of 20 by 100, 40 by
    // 100, 40 by 30 and 40 by 30: 8400 units, which is the box less the hole's 1600. Slots left at
    // zero are no cuts and are skipped below.
    const std::array<std::array<Vec3, 3>, 4> pieces{{
        {Vec3(-1, 0, min.x)},
        {Vec3(1, 0, -max.x)},
        {Vec3(1, 0, -min.x), Vec3(-1, 0, max.x), Vec3(0, -1, min.y)},
        {Vec3(1, 0, -min.x), Vec3(-1, 0, max.x), Vec3(0, 1, -max.y)},
    }};
    // Each piece is cut from the same polygon, and cutting overwrites `_polygon`, so the original
    // is set aside.
    std::swap(_whole, _polygon);
    for (const std::array<Vec3, 3>& piece : pieces) {
        _polygon.assign(_whole.begin(), _whole.end());
        for (const Vec3& cut : piece) {
            if (cut != Vec3()) ApplyCut(cut);
        }
        // Cutting can leave nothing of a piece, for example when the hole reaches past that side
        // of the polygon.
        if (_polygon.size() >= 3) AddPolygon(texture);
    }
}

void Painter::AddPolygon(Texture& texture) {
    _vertices.clear();
    for (const Corner& corner : _polygon) {
        Color color =
            effect.tint *
            (effect.silhouette ? effect.silhouette->WithAlpha(effect.silhouette->a * corner.color.a) : corner.color);
        color.a *= _alpha;
        _vertices.push_back({_localToClip * base::Vec4(corner.position, 0, 1), corner.uv, Pixel::From(color)});
    }
    _filled->AddPolygon(texture, _vertices);
}

// Walks around the polygon, keeps the corners on the inner side and adds a new one wherever an
// edge crosses the line. Corners right on the line are kept. The two buffers are swapped so that
// their memory is used again.
void Painter::ApplyCut(Vec3 cut) {
    const auto depth = [cut](const Corner& corner) { return glm::dot(cut, Vec3(corner.position, 1)); };
    std::swap(_polygon, _uncut);
    _polygon.clear();
    for (size_t index = 0; index < _uncut.size(); ++index) {
        const Corner& from = _uncut[index];
        const Corner& to = _uncut[(index + 1) % _uncut.size()];
        if (depth(from) >= 0) _polygon.push_back(from);
        if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
        // One depth is negative and the other is not, so the divisor is never zero. From depth 3
        // to depth -1, the crossing lies at 0.75 of the edge, and the texture coordinates and
        // colour are taken there too, so that the picture is cropped and not squeezed.
        const float t = depth(from) / (depth(from) - depth(to));
        _polygon.push_back({base::Lerp(from.position, to.position, t), base::Lerp(from.uv, to.uv, t),
                            base::Lerp(from.color, to.color, t)});
    }
}

}  // namespace engine
