/*
 * Turns the one shape set in a part into a smoothed mesh. `BuildPrimitive` has `AddShape` pick the
 * builder. Boxes and extrusions become stacks of rings closed by two flat faces, tubes become
 * rings strung along a path, and most others are a profile turned about the y axis by `AddTurned`.
 * Rings have to run clockwise seen from above and follow each other upward, or along the path,
 * because `SurfaceBuilder` takes the outer side from that order. Smoothing comes last, as it needs
 * the finished surface.
 */
#include "engine/render/model/primitives.h"

#include "engine/render/model/model_part.h"
#include "engine/render/model/surface_builder.h"
#include "engine/render/smoothing.h"

namespace engine {
namespace {

using base::PI;
using base::Vec2;
using base::Vec3;

/// Points of (distance from the axis, height), from the bottom up.
using Profile = std::vector<Vec2>;

constexpr int DEFAULT_SIDES = 12;
constexpr int DEFAULT_SPHERE_SIDES = 10;
constexpr int DEFAULT_TUBE_SIDES = 6;
constexpr int DEFAULT_ROUNDING_STEPS = 2;
constexpr int SIDES_PER_RIPPLE = 4;
/// Lets a shape of five sides pass for round, and keeps a right angle sharp.
constexpr float DEFAULT_CREASE = 75;
/// Keeps an inset corner, however pointed, near its place.
constexpr float MAX_MITRE = 2;

/// (sine, cosine) of the angle that lies `step` steps of `steps` along `angle`.
Vec2 Turn(float angle, int step, int steps) {
    // Step 0 gives (0, 1), so with x and z taken from it a ring starts at +z and runs towards +x,
    // which is clockwise from above.
    const float turned = angle * static_cast<float>(step) / static_cast<float>(steps);
    return {std::sin(turned), std::cos(turned)};
}

/// Cuts every corner, as often as asked. An open line keeps its ends.
template <class Point>
std::vector<Point> Softened(std::vector<Point> points, int passes, bool isLoop) {
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<Point> cut;
        for (size_t index = 0; index < points.size(); ++index) {
            const Point& point = points[index];
            if (!isLoop && (index == 0 || index + 1 == points.size())) {
                cut.push_back(point);
                continue;
            }
            // Two points, a quarter of the way to either neighbour, replace the corner. A loop of
            // 4 points grows to 8 and then 16, an open line of 3 to 4 and then 6.
            cut.push_back(glm::mix(point, points[(index + points.size() - 1) % points.size()], 0.25f));
            cut.push_back(glm::mix(point, points[(index + 1) % points.size()], 0.25f));
        }
        points = std::move(cut);
    }
    return points;
}

/// The side of a slab whose edges are rounded, as (inset, height) from the bottom up.
Profile RoundedEdge(float height, float radius, int steps) {
    if (radius <= 0) return {{0, -height / 2}, {0, height / 2}};
    Profile edge;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 turn = Turn(PI / 2, step, steps);
        edge.emplace_back(radius * (1 - turn.x), radius * (1 - turn.y) - height / 2);
    }
    // The upper half mirrors the lower one. Height 1, radius 0.2 and one step give (0.2, -0.5),
    // (0, -0.3), (0, 0.3), (0.2, 0.5).
    for (int step = steps; step >= 0; --step) edge.push_back(edge[step] * Vec2(1, -1));
    return edge;
}

void AddClosedStack(SurfaceBuilder& surface, std::vector<Ring> rings) {
    surface.AddReversedPolygon(rings.front());
    surface.AddPolygon(rings.back());
    // `AddSkin` joins neighbours within a ring and does not wrap around, so without the repeated
    // point one side would stay open.
    for (Ring& ring : rings) ring.push_back(ring.front());
    surface.AddSkin(rings);
}

void AddBox(SurfaceBuilder& surface, const ModelPart& part, Vec3 size) {
    // More than half the shortest side would make the core below negative and turn the box inside
    // out.
    const float radius = base::Clamp(part.round, 0, std::min({size.x, size.y, size.z}) / 2);
    const int steps = part.steps.value_or(DEFAULT_ROUNDING_STEPS);
    const Vec2 core = Vec2(size.x, size.z) / 2.0f - radius;
    const std::array<Vec2, 4> corners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

    std::vector<Ring> rings;
    for (const Vec2& edge : RoundedEdge(size.y, radius, steps)) {
        Ring& ring = rings.emplace_back();
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= steps; ++step) {
                // Each corner is a quarter circle around a corner of the core. For a cube of 1
                // with a rounding of 0.1 the core reaches 0.4, the widest rings 0.5, and the top
                // ring shrinks to the core itself. Without rounding the points of a corner
                // coincide, and `AddPolygon` drops the repeats.
                const Vec2 point =
                    core * corners[corner] + Turn(PI / 2, corner * steps + step, steps) * (radius - edge.x);
                ring.emplace_back(point.x, edge.y, point.y);
            }
        }
    }
    AddClosedStack(surface, std::move(rings));
}

void AddExtrusion(SurfaceBuilder& surface, const ModelPart& part) {
    Ring outline;
    for (const Vec2& point : Softened(part.extrude, part.soften, true)) outline.emplace_back(point.x, 0, point.y);
    // The data may list the outline either way round. Counterclockwise, the walls would face
    // inward and the inset below would go outward.
    if (AreaNormal(outline).y < 0) std::ranges::reverse(outline);

    std::vector<Ring> rings;
    for (const Vec2& edge : RoundedEdge(part.height, std::min(part.round, part.height / 2), part.steps.value_or(1))) {
        Ring& ring = rings.emplace_back();
        for (size_t index = 0; index < outline.size(); ++index) {
            const Vec3 point = outline[index];
            const Vec3 arriving = base::Normalized(point - outline[(index + outline.size() - 1) % outline.size()]);
            const Vec3 leaving = base::Normalized(outline[(index + 1) % outline.size()] - point);
            const Vec3 along = base::Normalized(arriving + leaving);
            // Moving a corner along its bisector by the inset alone would move the edges by less.
            // Dividing by the cosine of half the turn corrects this: 1 / 0.707 = 1.41 at a right
            // angle. The limit of 2 is reached when the outline turns by 120 degrees.
            const float mitre = 1 / std::max(glm::dot(along, leaving), 1 / MAX_MITRE);
            ring.push_back(point + glm::cross(base::UP, along) * edge.x * mitre + base::UP * edge.y);
        }
    }
    AddClosedStack(surface, std::move(rings));
}

void AddTube(SurfaceBuilder& surface, const ModelPart& part) {
    const std::vector<Vec3> path = Softened(part.tube, part.soften, false);
    const int sides = part.sides.value_or(DEFAULT_TUBE_SIDES);
    const int capSteps = part.steps.value_or(DEFAULT_ROUNDING_STEPS);
    // The path needs at least two points, since the thickness below divides by this.
    const size_t last = path.size() - 1;

    std::vector<Ring> rings;
    base::Quat frame;  // Its y axis follows the path, and it twists as little as it can.
    const auto addRing = [&](Vec3 center, float radius, float ahead) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            // The remainder makes the last point equal the first exactly, where the sine of a full
            // turn would be slightly off.
            const Vec2 around = Turn(2 * PI, side % sides, sides) * radius;
            ring.push_back(center + frame * Vec3(around.x, ahead, around.y));
        }
    };
    for (size_t index = 0; index <= last; ++index) {
        const Vec3 point = path[index];
        const Vec3 along = base::Normalized(path[std::min(index + 1, last)] - point) +
                           base::Normalized(point - path[index == 0 ? 0 : index - 1]);
        // The frame is carried along and turned just from the old direction to the new one.
        // Building it afresh at each point could spin neighbouring rings against each other and
        // wring the skin.
        frame = base::FromToRotation(frame * base::UP, DirectionOf(along)) * frame;
        // The curve gives a diameter, and is read by the point's place in the list, not by length:
        // the third of five points reads it at 0.5.
        const float radius = part.thickness.Evaluate(static_cast<float>(index) / static_cast<float>(last)) / 2;
        // Inner points get one ring. The first point runs through a half ball from its tip up to
        // the full ring, and the last from the full ring to its tip, so the tube reaches half its
        // thickness beyond both ends.
        for (int step = index == 0 ? -capSteps : 0; step <= (index == last ? capSteps : 0); ++step) {
            const Vec2 cap = Turn(PI / 2, step, capSteps) * radius;
            addRing(point, std::abs(step) == capSteps ? 0 : cap.y, cap.x);
        }
    }
    surface.AddSkin(rings);
}

void AddTurned(SurfaceBuilder& surface, const ModelPart& part, const Profile& profile,
               int defaultSides = DEFAULT_SIDES) {
    const bool isWhole = part.arc >= 360;
    // Ripples are counted per full circle, and 5 of them raise 12 sides to 20. A part of the
    // circle gets its share: 12 sides over 90 degrees become 3.
    const int fullSides = std::max(defaultSides, part.ripple.count * SIDES_PER_RIPPLE);
    const int sides = part.sides.value_or(base::CeilToInt(static_cast<float>(fullSides) * part.arc / 360));
    const float widest = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    const float arc = part.arc * base::DEG_TO_RAD;

    std::vector<Ring> rings;
    Ring firstCut;
    Ring lastCut;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const int step = isWhole ? side % sides : side;
            // The wave fades towards the axis, so points on it stay together. Halfway out to the
            // widest point it has half its strength.
            const float wave =
                widest > 0 ? Turn(arc * static_cast<float>(part.ripple.count), step, sides).y * point.x / widest : 0;
            const Vec2 around = Turn(arc, step, sides) * (point.x + wave * part.ripple.outward);
            ring.emplace_back(around.x, point.y + wave * part.ripple.upward, around.y);
        }
        // The ends of the rings trace the profile at both cuts, which become the flat faces that
        // close a partial turn.
        firstCut.push_back(ring.front());
        lastCut.push_back(ring.back());
    }
    surface.AddSkin(rings);
    if (isWhole) return;
    surface.AddPolygon(firstCut);
    surface.AddReversedPolygon(lastCut);
}

Profile CylinderProfile(const ModelPart& part, float diameter, float height, float topDiameter) {
    // Starting and ending on the axis makes the bottom and top part of the turned skin.
    Profile profile{{0, -height / 2}};
    for (const Vec2& edge : RoundedEdge(height, std::min(part.round, height / 2), part.steps.value_or(1))) {
        const float radius = base::Lerp(diameter, topDiameter, base::InverseLerp(-height / 2, height / 2, edge.y)) / 2;
        // Near the tip of a cone the inset can exceed the radius, which must not cross the axis.
        profile.emplace_back(std::max(radius - edge.x, 0.0f), edge.y);
    }
    profile.emplace_back(0, height / 2);
    return profile;
}

/// From the bottom of a circle, over its outer side, for `angle`.
Profile CircleProfile(float centerDistance, float radius, float angle, int steps) {
    Profile profile;
    for (int step = 0; step <= steps; ++step) {
        profile.push_back(Vec2(centerDistance, 0) + Turn(angle, step, steps) * Vec2(radius, -radius));
    }
    return profile;
}

void AddShape(SurfaceBuilder& surface, const ModelPart& part) {
    if (part.box) {
        AddBox(surface, part, *part.box);
    } else if (part.sphere) {
        // With one step the profile would be just the two poles and enclose nothing. By default 10
        // sides give 6 steps.
        const int steps = part.steps.value_or(part.sides.value_or(DEFAULT_SPHERE_SIDES) / 2 + 1);
        AddTurned(surface, part, CircleProfile(0, 0.5f, PI, std::max(steps, 2)), DEFAULT_SPHERE_SIDES);
    } else if (const auto& cylinder = part.cylinder) {
        AddTurned(surface, part,
                  CylinderProfile(part, cylinder->diameter, cylinder->height,
                                  cylinder->topDiameter.value_or(cylinder->diameter)));
    } else if (part.cone) {
        AddTurned(surface, part, CylinderProfile(part, part.cone->x, part.cone->y, 0));
    } else if (part.torus) {
        // The first number is the outer diameter: 1 and 0.2 put the tube's centre at 0.4 and its
        // outer side at 0.5.
        const float radius = part.torus->y / 2;
        AddTurned(surface, part,
                  CircleProfile(part.torus->x / 2 - radius, radius, 2 * PI, part.steps.value_or(DEFAULT_TUBE_SIDES)));
    } else if (part.disc) {
        // Running from the rim inward makes the disc face up.
        AddTurned(surface, part, {{*part.disc / 2, 0}, {0, 0}});
    } else if (part.plane) {
        const Vec2 half = *part.plane / 2.0f;
        surface.AddPolygon({{half.x, 0, half.y}, {half.x, 0, -half.y}, {-half.x, 0, -half.y}, {-half.x, 0, half.y}});
    } else if (!part.lathe.empty()) {
        AddTurned(surface, part, Softened(part.lathe, part.soften, false));
    } else if (!part.extrude.empty()) {
        AddExtrusion(surface, part);
    } else {
        AddTube(surface, part);
    }
}

}  // namespace

MeshData BuildPrimitive(const ModelPart& part) {
    SurfaceBuilder surface;
    AddShape(surface, part);

    // These have no edge to keep sharp, however few their sides. A partial turn has cut faces,
    // whose rims need the crease.
    const bool isRoundAllOver = (part.sphere || part.torus || !part.tube.empty()) && part.arc >= 360;
    MeshData shape = Smoothed(surface.mesh(), part.crease.value_or(isRoundAllOver ? NO_CREASES : DEFAULT_CREASE),
                              isRoundAllOver ? NormalWeight::Angle : NormalWeight::Area);
    // Sized after smoothing, so that the crease angle is measured on an even ball whatever the
    // proportions.
    if (part.sphere) shape.Transform(base::Trs({}, {}, *part.sphere));
    return shape;
}

}  // namespace engine
