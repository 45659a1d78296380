/*
 * Reads parts of a model from data, checks them, and turns them into triangles. Each part builds
 * its shape at the origin, once for each colour variant, and then appends it at every place that
 * its scatter, ring and row produce together. A part may hold further parts, so building recurses,
 * handing down a colour to members that have none of their own. Nothing here is random: the same
 * description gives the same arrays, which a model relies on when it has to make them again.
 */
#include "engine/render/model/model_part.h"

#include "base/reflection/type_builder.h"
#include "engine/assets/data_reader.h"
#include "engine/render/model/primitives.h"

namespace engine {
namespace {

using base::Color;
using base::Mat4;
using base::Vec3;

constexpr int MAX_DETAIL = 256;
constexpr int MAX_SOFTENING = 4;
// Limits each pattern by itself; together they multiply, so a ring of 10 in a row of 10 makes 100
// places.
constexpr int MAX_COPIES = 1000;
/// Points that turn by this angle, one after another, cover a disc evenly.
constexpr float GOLDEN_ANGLE = 137.508f;
/// Keeps what is scattered on a dome off its steep rim.
constexpr float SHARE_OF_DOME = 0.85f;

bool ReadPart(void* record, const DataNode& node, const DataReader& reader) {
    if (!node.isMap()) node.Fail("expected a part, such as {box: [1, 1, 1]}");
    ModelPart& part = *static_cast<ModelPart*>(record);
    for (const DataNode& entry : node.children) reader.ReadField(base::ValueAt(part), entry);
    // Runs once all the fields are in, because some limits depend on others: the fewest sides on
    // the arc, the fewest steps on the shape.
    node.Blame([&] { part.Validate(); });
    return true;
}

void RequireWithin(std::string_view field, int value, int min, int max) {
    if (value < min || value > max) throw base::Error("expected {} from {} to {}, not {}", field, min, max, value);
}

Mat4 Moved(Vec3 offset) { return base::Trs(offset, {}, Vec3(1)); }

Mat4 Turned(float degrees) { return glm::mat4_cast(base::AngleAxis(degrees, base::UP)); }

Mat4 PlaceOf(const ModelPart::RingOfCopies& ring, float index) {
    // A full circle has as many gaps as copies, since the last meets the first: 4 copies stand at
    // 0, 90, 180 and 270 degrees. An open arc has one fewer, so that 4 copies over 90 degrees
    // stand at 0, 30, 60 and 90. A single copy still needs a gap of 1 to divide by.
    const int gaps = ring.arc < 360 ? std::max(ring.count - 1, 1) : ring.count;
    return Turned(ring.from + ring.arc * index / static_cast<float>(gaps)) * Moved(base::FORWARD * ring.radius);
}

Mat4 PlaceOf(const ModelPart::RowOfCopies& row, float index) {
    // Centres the row on the origin: 3 copies stand at -1, 0 and 1 steps, and 4 at -1.5, -0.5, 0.5
    // and 1.5.
    return Moved(row.step * (index - static_cast<float>(row.count - 1) / 2));
}

Mat4 PlaceOf(const ModelPart::Scatter& scatter, float index) {
    const float outer = scatter.radius * (scatter.dome != 0 ? SHARE_OF_DOME : 1);
    const float share = (index + 0.5f) / static_cast<float>(scatter.count);
    // Interpolating the squares gives each copy an equal share of the area instead of crowding the
    // middle. With radius 2, no inner radius, no dome and 4 copies, the distances are about 0.71,
    // 1.22, 1.58 and 1.87.
    const float distance = std::sqrt(base::Lerp(scatter.inner * scatter.inner, outer * outer, share));
    Mat4 place = Moved(base::FORWARD * distance);
    // Beyond the radius the square root below would have a negative argument, so such copies stay
    // flat at height 0.
    if (scatter.dome != 0 && distance < scatter.radius) {
        const float sine = distance / scatter.radius;
        const float cosine = std::sqrt(1 - sine * sine);
        // Leans the copy along the dome's surface normal, not straight out from its centre. With
        // radius 2, dome 1 and distance 1.2, the sine is 0.6 and the cosine 0.8, so it stands 0.8
        // high and tilts by about 20.6 degrees.
        const float tilt = std::atan2(scatter.dome * sine, scatter.radius * cosine) * base::RAD_TO_DEG;
        place = base::Trs({0, scatter.dome * cosine, distance}, base::AngleAxis(tilt, base::RIGHT), Vec3(1));
    }
    // The left turn carries the copy around the centre; the right one, applied first, spins it on
    // its own axis so that neighbours do not all face alike.
    return Turned(index * GOLDEN_ANGLE) * place * Turned(index * index * GOLDEN_ANGLE);
}

template <class Pattern>
void Repeat(std::vector<Mat4>& places, const std::optional<Pattern>& pattern) {
    if (!pattern) return;
    std::vector<Mat4> repeated;
    for (int index = 0; index < pattern->count; ++index) {
        // The new pattern multiplies from the left, so it moves the whole arrangement built so far
        // as one group.
        for (const Mat4& place : places) repeated.push_back(PlaceOf(*pattern, static_cast<float>(index)) * place);
    }
    places = std::move(repeated);
}

/// Blends the colours toward `top` with height.
void Shade(MeshData& shape, Color top) {
    // Needs at least one vertex and a colour for each, which `BuildCopy` sees to before calling.
    const auto [lowest, highest] = std::ranges::minmax(shape.vertices, {}, [](Vec3 vertex) { return vertex.y; });
    for (size_t index = 0; index < shape.vertices.size(); ++index) {
        const float share = base::InverseLerp(lowest.y, highest.y, shape.vertices[index].y);
        shape.colors[index] = base::Lerp(shape.colors[index], top, share);
    }
}

/// One copy of a part, turned and scaled, but still at the origin.
MeshData BuildCopy(const ModelPart& part, Color color) {
    MeshData shape;
    if (part.model) {
        // Asks for `data()` because the model may have let go of its normals and colours.
        shape.Append(part.model->data(), {}, color);
    } else if (part.parts.empty()) {
        shape.Append(BuildPrimitive(part), {}, color);
    }
    for (const ModelPart& member : part.parts) member.AppendTo(shape, color);

    shape.colors.resize(shape.vertices.size());
    // Done before the part is turned, so the blend follows the shape's own height and tilts along
    // with it.
    if (part.topColor && !shape.vertices.empty()) Shade(shape, *part.topColor);
    if (part.inside) {
        // Both must flip together: the winding decides which side is the front, the normals how it
        // is lit.
        shape.ReverseWinding();
        for (Vec3& normal : shape.normals) normal = -normal;
    }
    shape.Transform(base::Trs({}, part.rotate, part.scale));
    if (part.morph) {
        shape.blendShape.resize(shape.vertices.size());
        for (size_t index = 0; index < shape.vertices.size(); ++index) {
            // Adds to whatever offsets the members brought along. At scale 1.5 with a move of (0,
            // 1, 0), the vertex (2, 0, 0) gets (1, 1, 0). As the copy is still at the origin, it
            // grows about the part's own centre rather than the model's.
            shape.blendShape[index] += shape.vertices[index] * (part.morph->scale - 1.0f) + part.morph->move;
        }
    }
    return shape;
}

}  // namespace

void ModelPart::Describe(base::TypeBuilder<ModelPart>& type) {
    // Routes reading through `ReadPart`, which is what gets each part validated.
    type.Attribute(CustomData{ReadPart});
    type.Field("box", &ModelPart::box)
        .Field("sphere", &ModelPart::sphere)
        .Field("cylinder", &ModelPart::cylinder)
        .Field("cone", &ModelPart::cone)
        .Field("torus", &ModelPart::torus)
        .Field("plane", &ModelPart::plane)
        .Field("disc", &ModelPart::disc)
        .Field("lathe", &ModelPart::lathe)
        .Field("extrude", &ModelPart::extrude)
        .Field("tube", &ModelPart::tube)
        .Field("model", &ModelPart::model)
        .Field("parts", &ModelPart::parts);
    type.Field("round", &ModelPart::round)
        .Field("height", &ModelPart::height)
        .Field("thickness", &ModelPart::thickness)
        .Field("arc", &ModelPart::arc)
        .Field("ripple", &ModelPart::ripple)
        .Field("soften", &ModelPart::soften)
        .Field("sides", &ModelPart::sides)
        .Field("steps", &ModelPart::steps)
        .Field("crease", &ModelPart::crease)
        .Field("inside", &ModelPart::inside);
    type.Field("color", &ModelPart::color).Field("topColor", &ModelPart::topColor).Field("colors", &ModelPart::colors);
    type.Field("at", &ModelPart::at)
        .Field("rotate", &ModelPart::rotate)
        .Field("scale", &ModelPart::scale)
        .Field("ring", &ModelPart::ring)
        .Field("row", &ModelPart::row)
        .Field("scatter", &ModelPart::scatter)
        .Field("mirror", &ModelPart::mirror)
        .Field("morph", &ModelPart::morph);
}

void ModelPart::Cylinder::Describe(base::TypeBuilder<Cylinder>& type) {
    type.Field("diameter", &Cylinder::diameter)
        .Field("height", &Cylinder::height)
        .Field("topDiameter", &Cylinder::topDiameter);
}

void ModelPart::Ripple::Describe(base::TypeBuilder<Ripple>& type) {
    type.Field("count", &Ripple::count).Field("outward", &Ripple::outward).Field("upward", &Ripple::upward);
}

void ModelPart::RingOfCopies::Describe(base::TypeBuilder<RingOfCopies>& type) {
    type.Field("count", &RingOfCopies::count)
        .Field("radius", &RingOfCopies::radius)
        .Field("from", &RingOfCopies::from)
        .Field("arc", &RingOfCopies::arc);
}

void ModelPart::RowOfCopies::Describe(base::TypeBuilder<RowOfCopies>& type) {
    type.Field("count", &RowOfCopies::count).Field("step", &RowOfCopies::step);
}

void ModelPart::Scatter::Describe(base::TypeBuilder<Scatter>& type) {
    type.Field("count", &Scatter::count)
        .Field("radius", &Scatter::radius)
        .Field("dome", &Scatter::dome)
        .Field("inner", &Scatter::inner);
}

void ModelPart::Morph::Describe(base::TypeBuilder<Morph>& type) {
    type.Field("move", &Morph::move).Field("scale", &Morph::scale);
}

void ModelPart::Validate() const {
    const std::array given{box.has_value(),   sphere.has_value(), cylinder.has_value(), cone.has_value(),
                           torus.has_value(), plane.has_value(),  disc.has_value(),     !lathe.empty(),
                           !extrude.empty(),  !tube.empty(),      model != nullptr,     !parts.empty()};
    // `BuildCopy` depends on this: a part with neither a model nor members must be a primitive.
    if (const auto shapes = std::ranges::count(given, true); shapes != 1) {
        throw base::Error("expected one shape in a part, not {}", shapes);
    }
    if (lathe.size() == 1 || tube.size() == 1) throw base::Error("expected at least 2 points");
    if (!extrude.empty() && extrude.size() < 3) throw base::Error("expected at least 3 points");
    // Phrased as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(arc > 0 && arc <= 360)) throw base::Error("expected an arc of up to 360 degrees, not {}", arc);
    if (sides) RequireWithin("sides", *sides, arc < 360 ? 1 : 3, MAX_DETAIL);
    if (steps) RequireWithin("steps", *steps, sphere ? 2 : torus ? 3 : 1, MAX_DETAIL);
    RequireWithin("soften", soften, 0, MAX_SOFTENING);
    RequireWithin("ripples", ripple.count, 0, MAX_DETAIL);
    if (ring) RequireWithin("a count", ring->count, 1, MAX_COPIES);
    if (row) RequireWithin("a count", row->count, 1, MAX_COPIES);
    if (scatter) RequireWithin("a count", scatter->count, 1, MAX_COPIES);
}

void ModelPart::AppendTo(MeshData& mesh, Color inheritedColor) const {
    std::vector<MeshData> variants;
    // Listed colours take the place of both `color` and the inherited one. Building each variant
    // once spares rebuilding the shape for every copy.
    for (const Color& variant : colors) variants.push_back(BuildCopy(*this, variant));
    if (variants.empty()) variants.push_back(BuildCopy(*this, color.value_or(inheritedColor)));

    // Starts with one place, so a part without patterns is still appended once.
    std::vector<Mat4> places{Mat4()};
    Repeat(places, scatter);
    Repeat(places, ring);
    Repeat(places, row);
    for (size_t index = 0; index < places.size(); ++index) {
        // Variants take turns: two colours over five places go first, second, first, second,
        // first.
        const MeshData& copy = variants[index % variants.size()];
        const Mat4 place = Moved(at) * places[index];
        mesh.Append(copy, place);
        // Mirrors after `at` is applied, so a part at x = 2 gets its twin at x = -2; `Transform`
        // sees the negative determinant and restores the winding.
        if (mirror) mesh.Append(copy, base::Trs({}, {}, {-1, 1, 1}) * place);
    }
}

}  // namespace engine
