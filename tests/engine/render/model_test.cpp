/*
 * Compares loaded models, renderers, meshes and textures with figures worked out by hand. The
 * model tests write a one-part YAML asset through the fixture, load it back as a Mesh and check
 * its volume, bounds, colours or array sizes. The renderer tests add objects to the engine and
 * read bounds, a baked mesh or a material from them, while the mesh and texture tests at the end
 * need no fixture.
 */
#include "engine/assets/assets.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using base::PI;
using base::Vec3;
using test::Near;
using testing::HasSubstr;

class Models : public test::EngineTest {
protected:
    base::Shared<Mesh> Build(std::string_view part) {
        const std::string name = fmt::format("model{}", ++_count);
        WriteAsset(name + ".yaml", fmt::format("Model:\n  - {}", part));
        return Assets::Load<Mesh>(name);
    }

private:
    int _count = 0;
};

/// Right only for a surface that is closed and faces outward everywhere. It is measured from a point off every axis.
float VolumeOf(const MeshData& mesh) {
    // Sums the signed tetrahedra between the origin and each triangle. On a closed surface the
    // shift by (3, 5, 7) cancels out. With a face missing the sum is off, even where that face's
    // plane runs through the unshifted origin and would have added nothing.
    float volume = 0;
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const auto corner = [&](size_t index) { return mesh.vertices[mesh.triangles[first + index]] + Vec3(3, 5, 7); };
        const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        volume += glm::dot(corner(0), area) / 6;
        // The winding must agree with the stored normal, here that of the triangle's first corner.
        EXPECT_GT(glm::dot(area, mesh.normals[mesh.triangles[first]]), 0);
    }
    return volume;
}

TEST_F(Models, ShapesAreClosedFaceOutwardAndHaveTheirSize) {
    // Sizes are full extents: a torus of [5, 1] has a ring radius of 2 and a tube radius of 0.5,
    // so 2 * PI² * 2 * 0.25 = PI². Rounding stops at half the side, which turns the box of 2 into
    // a sphere of radius 1. Two unit boxes at scale 2 make 16, and the mirror image doubles that
    // to 32.
    const std::pair<std::string_view, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, round: 5, steps: 12}", 4 * PI / 3},
        {"{sphere: [2, 4, 2], sides: 48}", 8 * PI / 3},
        {"{cylinder: [2, 3], sides: 48, round: 0.05}", 3 * PI},
        {"{cylinder: [2, 3], sides: 24, arc: 90}", 3 * PI / 4},
        {"{cone: [2, 3], sides: 48}", PI},
        {"{torus: [5, 1], sides: 48, steps: 32}", PI * PI},
        {"{torus: [5, 1], sides: 48, steps: 32, arc: 180}", PI * PI / 2},
        {"{lathe: [[0, 0], [1, 0], [1, 1], [0, 1]], ripple: [6, 0.02, 0.1], sides: 48}", PI},
        {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], height: 2}", 6},
        {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], height: 2, round: 0.02}", 6},
        {"{tube: [[0, 0, 0], [0, -1, 0], [0, -2, 0]], thickness: 2, sides: 48, steps: 12}", 2 * PI + 4 * PI / 3},
        {"{box: 1, inside: true}", -1},
        {"{parts: [{box: 1}, {box: 1, at: [0, 2, 0]}], scale: 2, at: [3, 0, 0], mirror: true}", 32},
        {"{box: 1, ring: [5, 4], row: [2, [0, 2, 0]], scatter: [3, 2, 1]}", 30},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        // Flat facets make round shapes slightly smaller than their formulas, hence the 2 %. The
        // inside-out box has a negative volume, so the tolerance takes the absolute value.
        EXPECT_NEAR(VolumeOf(Build(part)->data()), volume, std::abs(volume) * 0.02f);
    }
}

TEST_F(Models, PartsArePlacedRepeatedColouredAndIncluded) {
    Build("{box: 1, row: [3, [2, 0, 0]], at: [0, 1, 0], colors: ['#f00', '#fff']}");
    // Three boxes 2 apart span 2 * 2 + 1 = 5 along x, centred on the row's position; the quarter
    // turn about y moves that length to z.
    const auto model = Build("{model: model1, rotate: [0, 90, 0], color: '#ff0'}");
    EXPECT_THAT(model->bounds().center, Near(Vec3(0, 1, 0)));
    EXPECT_THAT(model->bounds().size, Near(Vec3(1, 1, 5)));
    const std::vector<base::Color>& colors = model->data().colors;
    EXPECT_EQ(colors.front(), base::Color::FromHex("#f00"));
    // The middle vertex belongs to the second box, whose white is multiplied by the outer yellow.
    // The first box stays red, since red times yellow is red.
    EXPECT_EQ(colors[colors.size() / 2], base::Color::FromHex("#ff0"));
}

// A model stays loaded for the whole run: the room that its arrays grew into part by part would be kept with it.
TEST_F(Models, ALoadedModelsArraysHoldNoRoomBeyondTheirElements) {
    const MeshData& data = Build("{box: 1, ring: [7, 3], row: [5, [2, 0, 0]], colors: ['#f00', '#fff']}")->data();
    ASSERT_GT(data.vertices.size(), 100u);
    EXPECT_EQ(data.vertices.capacity(), data.vertices.size());
    EXPECT_EQ(data.triangles.capacity(), data.triangles.size());
    EXPECT_EQ(data.normals.capacity(), data.normals.size());
    EXPECT_EQ(data.uv.capacity(), data.uv.size());
    EXPECT_EQ(data.colors.capacity(), data.colors.size());
}

TEST_F(Models, AFaultyPartIsNamedByItsLine) {
    // The order matters for the last part: it is the seventh one built, so its file is model7 and
    // it includes itself.
    for (const std::string_view part :
         {"{at: [0, 0, 0]}", "{box: 1, sphere: 1}", "{sphere: 1, sides: 0}", "{cone: 1, arc: 0}", "{tube: [[0, 0, 0]]}",
          "{box: 1, ring: [0, 1]}", "{model: model7}"}) {
        EXPECT_THAT([&] { Build(part); }, testing::ThrowsMessage<DataError>(HasSubstr(".yaml:2"))) << part;
    }
}

TEST_F(Models, BoundsAndBakingFollowThePoseAndTheBlendShapeAtOnce) {
    AddObjects(R"(
        Pig:
          position: [9, 0, 0]
          RigRenderer: {mesh: {Model: [{box: 1, morph: {scale: 3}}]}}
          children: {Ear: {MeshRenderer: {mesh: {Model: [{box: 1}]}}}})");
    const auto pig = Get<RigRenderer>("Pig");
    pig->blendShapeWeight = 50;
    pig->object().setLocalScale(Vec3(2));
    Object("Ear")->setLocalPosition({0, 4, 0});
    // At half weight the morph to scale 3 gives scale 2, so the half side is 1; the object's scale
    // makes it 2, and 9 + 2 = 11. The ear, higher up, is not counted.
    EXPECT_THAT(pig->bounds().max(), Near(Vec3(11, 2, 2)));
    // Baking leaves out the pig's own position and scale but takes in the child, whose top is at 4
    // + 0.5.
    EXPECT_THAT(pig->BakeMesh()->bounds().max(), Near(Vec3(1, 4.5f, 1)));
    EXPECT_THAT(pig->mesh->bounds().size, Near(Vec3(1)));
}

TEST_F(Models, ARenderersOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    WriteAsset("wall.yaml", "Material: {name: World Boundary Outer, floats: {_Hue: 0.5}}");
    AddObjects("Wall: {MeshRenderer: {material: wall}}");
    const auto renderer = Get<MeshRenderer>("Wall");
    // Taken before the first call of material(), so that it is the asset's material and not the
    // renderer's copy.
    const auto shared = renderer->sharedMaterial();
    EXPECT_EQ(shared->name(), "World Boundary Outer");

    const auto own = renderer->material();
    EXPECT_EQ(own->GetFloat("_Hue"), 0.5f);
    own->SetFloat("_Hue", 1);
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(shared->GetFloat("_Hue"), 0.5f);
    EXPECT_NE(Instantiate(renderer)->material(), own);
}

TEST(Meshes, FaultyArraysAreRefusedAndChangeNothing) {
    Mesh mesh({.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, .triangles = {0, 1, 2}});
    // Index 1 is out of range for a single vertex; the next call has two vertices but one uv.
    EXPECT_THROW(mesh.setData({.vertices = {{}}, .triangles = {0, 0, 1}}), base::Error);
    EXPECT_THROW(mesh.setData({.vertices = {{}, {}}, .uv = {{}}}), base::Error);
    mesh.RecalculateNormals();
    // Three upward normals show that the original triangle is still in place after both refusals.
    EXPECT_THAT(mesh.data().normals, testing::ElementsAre(base::UP, base::UP, base::UP));
}

TEST(Textures, SurviveEncodingAndAreSampledFromTheBottomLeft) {
    Image image({1, 2}, {255, 0, 0, 128});
    // Row 1 of the image is the bottom one, so v = 0 reads this blue, and v = 0.5 mixes both rows
    // equally.
    image.at(0, 1) = {0, 0, 255, 255};
    const std::string png = image.EncodePng();
    const auto texture = Texture::Decode(png);
    EXPECT_TRUE(std::ranges::equal(texture->image().pixels(), image.pixels()));
    EXPECT_EQ(texture->GetPixelBilinear(0.5f, 0).b, 1);
    EXPECT_NEAR(texture->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 0.01f);

    EXPECT_FALSE(Texture::Decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Texture::Decode("<svg/>"));
    // Two rows placed from row 1 on would reach past the texture's height of 2.
    EXPECT_THROW(texture->Update(image, {0, 1}), base::Error);
}

}  // namespace
}  // namespace engine
