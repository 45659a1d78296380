
/*
 * Checks the renderer by its pixels: each test sets up objects or meshes, draws, and compares
 * colours, or counters such as draw calls and uploaded pixels, with what the scene should give.
 * Nearly all of them go through one fixture helper that turns a world point into a pixel of a
 * fresh screenshot, so a change made between two such calls is seen by the second. The counters
 * describe the latest drawing, so they are read straight after the drawing they are about. The
 * tests of textures also compare the bytes held in memory before and after drawing.
 */
#include "engine/assets/assets.h"
#include "engine/assets/scene_loader.h"
#include "engine/render/camera.h"
#include "engine/render/gl/handle.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model/model_picture.h"
#include "engine/render/outline.h"
#include "engine/render/packed_texture.h"
#include "engine/window/screen.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using base::Vec3;
using test::Near;

// Colours as vectors without alpha, since the tests compare what ends up on an opaque screen.
const Vec3 RED{1, 0, 0};
const Vec3 GREEN{0, 1, 0};
const Vec3 BLUE{0, 0, 1};

// The tolerance of 0.03 is between seven and eight steps of an eight-bit channel, which leaves
// room for rounding but not for a wrong blend.
auto LooksLike(Vec3 color) { return Near(color, 0.03f); }

// Row 0 is the top of the image. The alpha is dropped on the way to three components, so a test
// that cares about it has to read the Pixel itself.
Vec3 ColorAt(const Image& image, int x, int y) { return image.at(x, y).ToColor().ToVec4(); }

/// A camera that looks straight down on 10 x 10 units of blue.
class Drawing : public test::EngineTest {
protected:
    // The window's 200 pixels span 10 units, so one unit is 20 pixels; positions in the tests
    // count on that. The two assets written here are the `cube` and `red` that the scenes below
    // name.
    Drawing() : EngineTest({200, 200}) {
        WriteAsset("cube.yaml", "Model: [{box: 1}]");
        WriteAsset("red.yaml", "Material: {shader: Unlit, color: '#f00'}");
        AddObjects(
            R"(Eye: {position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, backgroundColor: "#00f"}})");
    }

    static Vec3 Seen(Vec3 point) {
        // Screen points count y from the bottom and image rows from the top, so the row is turned
        // over: in a window 200 high, y 160 is row 39. The point has to lie inside the view, or
        // the pixel is outside the image.
        const base::Vec2i pixel = Camera::main()->WorldToScreenPoint(point);
        return ColorAt(Graphics::Screenshot(), pixel.x, Screen::height() - 1 - pixel.y);
    }

    /// Shows the texture, `repeats` times over, unlit on a square of 6 x 6 pixels in the middle of the picture.
    void ShowSmall(const base::Shared<Texture>& texture, float repeats) {
        // The square below reaches from -1 to 1, so a scale of 0.15 makes it 0.3 units wide, which
        // is 6 pixels at 20 to the unit.
        AddObjects("Sign: {scale: 0.15, MeshRenderer: {mesh: cube, material: red}}");
        const auto shown = Get<MeshRenderer>("Sign");
        // A flat square facing up replaces the cube. Its v grows with z, which is up on the
        // screen, and coordinates above 1 need a texture that wraps by repeating.
        shown->mesh = base::MakeShared<Mesh>(MeshData{.vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                                                      .triangles = {0, 1, 2, 0, 2, 3},
                                                      .uv = {{0, 0}, {0, repeats}, {repeats, repeats}, {repeats, 0}}});
        // White replaces the red of the asset, so that the colours seen are the texture's own.
        shown->material()->color = base::WHITE;
        shown->material()->mainTexture = texture;
    }
};

// Opening GL and making the screen's buffers took a whole frame's time, which a window spends before its first frame.
TEST_F(Drawing, APreparedScreenLeavesItsFirstFrameNothingToMake) {
    // The count is taken before preparing, so that the first check proves that preparing makes
    // something; without it the equality at the end could hold for an engine that counts nothing.
    const uint64_t unprepared = gl::Handle::madeCount();
    Graphics::Prepare();
    const uint64_t prepared = gl::Handle::madeCount();
    EXPECT_GT(prepared, unprepared);
    Graphics::DrawAndWait();
    EXPECT_EQ(gl::Handle::madeCount(), prepared);
}

// A scene's first frame took 40 ms more than those after it: it built the programs that the scene needed, and
// rasterised its glyphs and drawings and sent them to GL. Once GL is open, loading the scene does that.
TEST_F(Drawing, ALoadedSceneLeavesItsFirstFrameNothingToBuildOrRasterise) {
    Graphics::Prepare();
    // The scene mixes what needs separate preparation: an outlined mesh, a text with glyphs to
    // rasterise, and a rounded image drawn as a shape.
    WriteAsset("scene.yaml", R"(children:
  Eye: {position: [0, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true}}
  Group:
    Outline: {color: "#0f0", width: 8}
    children: {Cube: {MeshRenderer: {mesh: cube, material: red}}}
  Screen:
    Canvas: {}
    children:
      Title: {rect: {size: [600, 100]}, Label: {text: Loaded, size: 60}}
      Badge: {rect: {at: [0, -200], size: 200}, Image: {radius: 40}})");
    SceneLoader::Load("scene");
    Step();  // Headless, it draws nothing.
    Graphics::DrawAndWait();
    const DrawStats& drawn = Graphics::stats();
    // Guards the zeros below, which an empty frame would reach as well.
    EXPECT_GE(drawn.drawCalls, 3);
    EXPECT_EQ(drawn.builtPrograms, 0);
    EXPECT_EQ(drawn.rasterisedGlyphs, 0);
    EXPECT_EQ(drawn.rasterisedDrawings, 0);
    EXPECT_EQ(drawn.uploadedPixels, 0);
}

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAndRaysLeadBackToThem) {
    AddObjects("Cube: {position: [2, 0, 3], MeshRenderer: {mesh: cube, material: red}}");
    const auto camera = Camera::main();
    // From the centre at (100, 100), 2 units to the right are 40 pixels and 3 units up are 60. The
    // third component is the depth: the camera is 10 above the point.
    EXPECT_THAT(camera->WorldToScreenPoint({2, 0, 3}), Near(Vec3(140, 160, 10)));

    // A window that is no longer square shows whether the aspect ratio enters both directions of
    // the conversion. The mirrored point at x -2 stays blue, so a picture flipped sideways would
    // fail too.
    Screen::Resize({300, 200});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(Seen({2, 0, 3}), LooksLike(RED));
        EXPECT_THAT(Seen({-2, 0, 3}), LooksLike(BLUE));
        // The round trip: the point goes to the screen, and the ray back through that pixel has to
        // meet the ground plane at the same point, in both projections.
        const base::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint({2, 0, 3}));
        EXPECT_THAT(ray.GetPoint(ray.DistanceToPlane({}, base::UP).value()), Near(Vec3(2, 0, 3)));
    }
}

// Physics, bounds, outlines and pictures read a model's places and triangles; only GL reads the rest, and keeps its
// copy. Most of the game's models are loaded from the start and never drawn in a round.
TEST_F(Drawing, AModelKeepsOnlyItsPlacesAndTrianglesAndMakesTheRestAgainForGlAndWhenRead) {
    // Three boxes 1.5 apart take the two colours in turn: red at z -1.5, green at 0, red at 1.5.
    // Together they are 3 + 1 = 4 long, which the bounds are checked against below.
    WriteAsset("striped.yaml", "Model: [{box: 1, row: [3, [0, 0, 1.5]], colors: ['#f00', '#0f0']}]");
    const auto model = Assets::Load<Mesh>("striped");
    // Has to be read before `data()`, which makes the remaining arrays and so raises the figure.
    const size_t kept = model->bytesInMemory();
    // A copy, not a reference, because the mesh lets its own arrays go once it is drawn, and they
    // are compared with this one afterwards.
    const MeshData made = model->data();
    const size_t whole = model->bytesInMemory();
    EXPECT_EQ(kept, made.vertices.size() * sizeof(Vec3) + made.triangles.size() * sizeof(int));
    EXPECT_LT(kept, whole / 2);

    AddObjects("Striped: {MeshRenderer: {mesh: striped, material: red}}");
    EXPECT_THAT(Seen({0, 0, 1.5f}), LooksLike(RED));
    EXPECT_EQ(model->bytesInMemory(), kept) << "once GL has them";
    EXPECT_EQ(model->vertices(), made.vertices);
    EXPECT_EQ(model->bounds().size, Vec3(1, 1, 4));
    EXPECT_THAT(Seen({0, 0, -1.5f}), LooksLike(RED)) << "drawn again from GL's copy";
    // The vertex colour is multiplied by the material's: green times red leaves black. That shows
    // that the colours reached GL and were not just replaced by the material.
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike({0, 0, 0})) << "its green copy under the red material";

    const MeshData& again = model->data();
    EXPECT_EQ(again.normals, made.normals);
    EXPECT_EQ(again.uv, made.uv);
    EXPECT_EQ(again.colors, made.colors);
    EXPECT_EQ(model->bytesInMemory(), whole);

    // A mesh that cannot make its arrays again keeps them.
    const auto plain = base::MakeShared<Mesh>(made);
    // This mesh is built from finished arrays, with no model description to make them from, so its
    // size stays whole after drawing.
    Get<MeshRenderer>("Striped")->mesh = plain;
    EXPECT_THAT(Seen({0, 0, 1.5f}), LooksLike(RED));
    EXPECT_EQ(plain->data().colors, made.colors);
    EXPECT_EQ(plain->bytesInMemory(), whole);
}

TEST_F(Drawing, CopiesShareOneDrawCallAndWhatIsOutOfViewCostsNothing) {
    // The original stands at x 50, far outside the view of 5 units to either side. Without a
    // shadow there is no further drawing to count.
    AddObjects("Cube: {position: [50, 0, 0], scale: 0.1, MeshRenderer: {mesh: cube, shadow: None}}");
    const auto original = Object("Cube");
    for (int index = 0; index < 2000; ++index)
        Instantiate(original, Vec3(index % 40, 0, index / 40) * 0.1f, base::Quat());
    // The copies form a grid of 40 by 50 at steps of 0.1, so x ends at 3.9 and z at 4.9, all
    // inside the view. At 12 triangles a cube the total has to be 24000; the original would add 12
    // if it were not left out.
    Graphics::DrawAndWait();
    EXPECT_EQ(Graphics::stats().drawCalls, 1);
    EXPECT_EQ(Graphics::stats().triangles, 2000 * 12);
}

TEST_F(Drawing, AMeshWithoutAnObjectLastsOneFrameAndKeepsToItsCamera) {
    AddObjects("Other: {Camera: {enabled: false}}");
    const auto cube = Assets::Load<Mesh>("cube");
    const auto red = Assets::Load<Material>("red");
    // The second matrix mirrors the cube in x, which reverses the winding of its triangles; it has
    // to be visible all the same.
    const std::array matrices{base::Trs({-3, 0, 0}, {}, Vec3(1)), base::Trs({3, 0, 0}, {}, {-1, 1, 1})};
    Graphics::DrawMeshInstanced(cube, 0, red, matrices);
    // Drawn at the origin for the other camera alone, which is disabled, so the main camera has to
    // see blue there.
    Graphics::DrawMesh(cube, 0, red, {}, 0, Get<Camera>("Other"));
    EXPECT_THAT(Seen({-3, 0, 0}), LooksLike(RED));
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(RED));
    EXPECT_THAT(Seen({}), LooksLike(BLUE));
    // Several screenshots before this step show the meshes; it is the step, not the drawing, that
    // ends their frame.
    Step();
    EXPECT_THAT(Seen({-3, 0, 0}), LooksLike(BLUE));
    EXPECT_THROW(Graphics::DrawMesh(cube, 1, red, {}), base::Error);
}

TEST_F(Drawing, BlendedThingsAreDrawnFromFarToNear) {
    // The nearer cube is listed first, so drawing in the order of the scene would give a different
    // result from sorting by distance.
    AddObjects(R"(
        Near: {position: [0, 2, 0], MeshRenderer: {mesh: cube, material: {shader: Unlit, blend: Alpha, color: "#ff000080"}}}
        Far: {MeshRenderer: {mesh: cube, material: {shader: Unlit, blend: Alpha, color: "#00ff0080"}}})");
    // Half green over blue gives (0, 0.5, 0.5), and half red over that gives (0.5, 0.25, 0.25).
    // The wrong order would end at (0.25, 0.5, 0.25).
    EXPECT_THAT(Seen({}), LooksLike({0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, ShadowsFollowTheLightAndDarkenOnce) {
    // The light moves a shadow one unit in x for each unit of height. Low at x 0 and height 2, and
    // High at x -1 and height 3, both fall on x 2, where they overlap.
    AddObjects(R"(
        Sun: {Lighting: {direction: [1, -1, 0], shadowColor: "#00000080"}}
        Low: {position: [0, 2, 0], MeshRenderer: {mesh: cube, shadow: Cast}}
        High: {position: [-1, 3, 0], MeshRenderer: {mesh: cube, shadow: Cast}}
        OutOfView: {position: [-7, 3, 3], MeshRenderer: {mesh: cube}})");
    // Two overlapping half-dark shadows leave half the blue; darkening twice would leave a
    // quarter.
    EXPECT_THAT(Seen({2, 0, 0}), LooksLike(BLUE * 0.5f));
    // The third cube is at x -7, beyond the edge at -5, but its shadow lands at x -4: a caster
    // must not be dropped because it is itself out of view.
    EXPECT_LT(Seen({-4, 0, 3}).b, 0.85f);
    EXPECT_THAT(Seen({-3, 0, 0}), LooksLike(BLUE));
}

TEST_F(Drawing, AnOutlineSurroundsTheMeshesBelowItWhileItIsEnabled) {
    AddObjects(
        R"(Group: {Outline: {color: "#0f0", width: 96}, children: {Cube: {MeshRenderer: {mesh: cube, material: red}}}})");
    EXPECT_THAT(Seen({}), LooksLike(RED));
    // The cube ends at 0.5, so this point is 0.15 units, or 3 pixels, outside it, within the
    // outline's width.
    EXPECT_THAT(Seen({0.65f, 0, 0}), LooksLike(GREEN));
    Get<Outline>("Group")->setEnabled(false);
    EXPECT_THAT(Seen({0.65f, 0, 0}), LooksLike(BLUE));
}

TEST_F(Drawing, AMaskOpensTheFloorOnlyForWhatIsDrawnBeforeIt) {
    SceneLoader::Load("scenes/hole_in_floor");
    RunFor(0.25);
    const auto falling = Get<MeshRenderer>("Falling");
    falling->sharedMaterial()->shader = Shader::Unlit;
    falling->mesh = Assets::Load<Mesh>("cube");
    falling->tint = {1, 0, 0, 1};
    EXPECT_THAT(Seen(falling->object().position()), LooksLike(RED));

    // In this queue the object comes after the mask, so the opening no longer lets it through and
    // the red disappears.
    falling->sharedMaterial()->setRenderQueue(Material::OPAQUE_QUEUE);
    EXPECT_LT(Seen(falling->object().position()).r, 0.3f) << "the shaft";

    falling->setSharedMaterial(Assets::Load<Material>("red"));
    falling->sharedMaterial()->setRenderQueue(1990);
    falling->object().setPosition({2.5f, -1, 0});
    // Away from the hole the floor covers the cube. The unlit red cube has no green at all, so a
    // high green can only come from something else.
    EXPECT_GT(Seen(falling->object().position()).g, 0.8f) << "the floor";
}

TEST_F(Drawing, ARenderTextureReadsBackUprightAndCanBeShownOnAMesh) {
    AddObjects("Cube: {position: [0, 0, 3], scale: 4, MeshRenderer: {mesh: cube, material: red}}");
    const auto camera = Camera::main();
    const auto target = base::MakeShared<RenderTexture>(base::Vec2i(32));
    camera->targetTexture = target;
    camera->Render();
    camera->targetTexture = nullptr;
    // Ten units on 32 pixels make 3.2 pixels a unit. The cube spans z 1 to 5, which is about rows
    // 0 to 12 from the top, so row 6 is red and row 26 is background; upside down they would
    // change places.
    EXPECT_THAT(ColorAt(target->image(), 16, 6), LooksLike(RED));
    EXPECT_THAT(ColorAt(target->image(), 16, 26), LooksLike(BLUE));

    const auto shown = Get<MeshRenderer>("Cube");
    shown->mesh = base::MakeShared<Mesh>(MeshData{.vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                                                  .triangles = {0, 1, 2, 0, 2, 3},
                                                  .uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}});
    shown->object().setPosition({});
    shown->material()->color = base::WHITE;
    shown->material()->mainTexture = target;
    // At scale 4 the square runs from z -4 to 4, so z 2.4 has v = 6.4 / 8 = 0.8, a fifth of the
    // way down the picture: row 6, inside the red.
    EXPECT_THAT(Seen({0, 0, 2.4f}), LooksLike(RED));
    // Replaces rows 16 to 31 only. The point at z -2 has v 0.25, which is row 24 and turns green,
    // while the red part above must stay.
    target->Update(Image({32, 16}, {0, 255, 0, 255}), {0, 16});
    EXPECT_THAT(Seen({0, 0, -2}), LooksLike(GREEN));
    EXPECT_THAT(Seen({0, 0, 2.4f}), LooksLike(RED));
}

// A render texture's scene is drawn upside down, which turns the winding of its faces over too.
TEST_F(Drawing, ARenderTextureShowsTheFacesThatTheScreenShows) {
    // Lit, so that faces turned different ways get different shades. With a single flat colour,
    // showing the back faces instead of the front ones could go unnoticed.
    WriteAsset("lit.yaml", "Material: {shader: Lit, color: '#fff'}");
    AddObjects("Cube: {rotation: [-25, 35, 10], scale: 4, MeshRenderer: {mesh: cube, material: lit}}");
    const Image screen = Graphics::Screenshot();
    const auto camera = Camera::main();
    // The same size as the screenshot, so that the two can be compared pixel by pixel.
    const auto target = base::MakeShared<RenderTexture>(screen.size());
    camera->targetTexture = target;
    camera->Render();
    camera->targetTexture = nullptr;
    const Image& drawn = target->image();
    int differing = 0;
    for (int y = 0; y < screen.size().y; ++y) {
        for (int x = 0; x < screen.size().x; ++x)
            differing += glm::distance(ColorAt(drawn, x, y), ColorAt(screen, x, y)) > 0.1f;
    }
    // Only along the edges, which the screen smooths.
    EXPECT_LT(differing, screen.size().x * screen.size().y / 50);
}

TEST_F(Drawing, ARenderTextureHasSmoothEdgesOnlyWhenMultisampled) {
    // Turned by 30 degrees, the cube's edges run slantwise across the pixels, so that many are
    // partly covered.
    AddObjects("Cube: {rotation: [0, 30, 0], scale: 4, MeshRenderer: {mesh: cube, material: red}}");
    const auto camera = Camera::main();
    const Vec3 red = Seen({});
    for (const bool multisampled : {false, true}) {
        const auto target = base::MakeShared<RenderTexture>(base::Vec2i(32));
        target->multisampled = multisampled;
        camera->targetTexture = target;
        camera->Render();
        camera->targetTexture = nullptr;
        const Image& image = target->image();
        // Counts the pixels that are neither the cube nor the background, which is what smoothing
        // leaves along an edge. There must be none without multisampling and at least one with it.
        const auto blended = std::ranges::count_if(image.pixels(), [&](Pixel pixel) {
            const Vec3 color = pixel.ToColor().ToVec4();
            return glm::distance(color, red) > 0.05f && glm::distance(color, BLUE) > 0.05f;
        });
        EXPECT_EQ(blended > 0, multisampled) << blended << " pixels between red and blue";
        EXPECT_THAT(ColorAt(image, 16, 16), LooksLike(red));
        EXPECT_THAT(ColorAt(image, 1, 1), LooksLike(BLUE));
    }
}

TEST_F(Drawing, ATextureThatLetsItsPixelsGoHoldsThemInGlAloneAndReadsThemBackWhenAsked) {
    const auto texture = base::MakeShared<Texture>(base::Vec2i(8));
    texture->keepsPixels = false;
    texture->Update(Image({8, 8}, {255, 0, 0, 255}), {});
    ShowSmall(texture, 1);
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(RED));
    EXPECT_EQ(texture->bytesInMemory(), 0);

    // Both updates arrive while the texture holds no pixels in memory. The second changes only the
    // corner at x 6 to 7 and y 0 to 1, so the centre of the square stays green.
    texture->Update(Image({8, 8}, {0, 255, 0, 255}), {});
    texture->Update(Image({2, 2}, {0, 0, 255, 128}), {6, 0});
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(GREEN));
    EXPECT_EQ(texture->bytesInMemory(), 0);
    // Two pixels from x 7 would end at 9, past the width of 8.
    EXPECT_THROW(texture->Update(Image({2, 2}), {7, 0}), base::Error);

    const Image& read = texture->image();
    // One pixel outside the small update and one inside it, the latter with its alpha of 128
    // intact.
    EXPECT_EQ(read.at(0, 7), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(read.at(7, 1), (Pixel{0, 0, 255, 128}));
    // Once read, they are kept.
    EXPECT_EQ(texture->bytesInMemory(), 8 * 8 * sizeof(Pixel));
}

TEST_F(Drawing, ACameraThatDrawsIntoATextureInEveryFrameSendsNoPixels) {
    // The stage is 20 units to the side, out of the main camera's view, so red or green at the
    // origin can come only through the texture on the sign.
    AddObjects(R"(
Cube: {position: [20, 0, 0], scale: 4, MeshRenderer: {mesh: cube, material: red}}
Stage: {position: [20, 10, 0], rotation: [90, 0, 0], Camera: {orthographic: true, backgroundColor: "#0f0"}})");
    const auto target = base::MakeShared<RenderTexture>(base::Vec2i(32));
    Get<Camera>("Stage")->targetTexture = target;
    ShowSmall(target, 1);
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(RED));
    Graphics::DrawAndWait();
    EXPECT_EQ(Graphics::stats().uploadedPixels, 0);

    // At x 30 and 4 wide the cube starts at 28, beyond the stage camera's edge at 25, and the
    // picture is plain green.
    Object("Cube")->setPosition({30, 0, 0});
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(GREEN));
    EXPECT_EQ(Graphics::stats().uploadedPixels, 0);
    // Reading brings the pixels into memory, which matters further down: they have to be gone
    // again once the camera has drawn anew.
    EXPECT_THAT(ColorAt(target->image(), 16, 16), LooksLike(GREEN));

    Get<Camera>("Stage")->setEnabled(false);
    Object("Cube")->setPosition({20, 0, 0});
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(GREEN)) << "a camera that stops leaves its last picture";

    // Drawn again, its pixels read before are out of date and go; when it stops, its last picture is kept packed.
    Get<Camera>("Stage")->setEnabled(true);
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(RED));
    Get<Camera>("Stage")->setEnabled(false);
    EXPECT_EQ(target->bytesInMemory(), 0);
    Object("Cube")->setPosition({30, 0, 0});
    // The cube has already left, so red here is the picture kept from before and not a new
    // drawing.
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(RED));

    Get<Camera>("Stage")->setEnabled(true);
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(GREEN));
    Get<Camera>("Stage")->setEnabled(false);
    target->setImage(Image({32, 32}, {0, 0, 255, 255}));
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(BLUE)) << "a picture set since replaces the camera's";
}

// An animation's frames take turns in one GL copy, so that it takes the memory of one frame.
TEST_F(Drawing, PackedFramesThatTakeTurnsInOneGlCopyEachShowTheirOwnPixels) {
    const auto turns = std::make_shared<PackedTexture::Turns>();
    const auto red = base::MakeShared<PackedTexture>(Image({8, 8}, {255, 0, 0, 255}), turns);
    const auto green = base::MakeShared<PackedTexture>(Image({8, 8}, {0, 255, 0, 255}), turns);
    // A picture of a single colour packs into less than its plain pixels.
    EXPECT_LT(red->packedBytes(), 8 * 8 * sizeof(Pixel));
    ShowSmall(red, 1);
    const auto material = Get<MeshRenderer>("Sign")->material();
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(RED));
    material->mainTexture = green;
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(GREEN));
    Graphics::DrawAndWait();
    EXPECT_EQ(Graphics::stats().uploadedPixels, 0) << "the frame shown stays in GL";

    material->mainTexture = red;
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(RED));
    // The statistics are those of the drawing just made: all 64 pixels of the frame go to GL
    // again.
    EXPECT_EQ(Graphics::stats().uploadedPixels, 8 * 8) << "sent again, as the other took its place";
    // Neither frame keeps unpacked pixels after being drawn; the packed bytes are not part of this
    // figure.
    EXPECT_EQ(red->bytesInMemory() + green->bytesInMemory(), 0);
    EXPECT_EQ(green->image().at(3, 3), (Pixel{0, 255, 0, 255}));

    // What is set or updated stays when the turn passes.
    green->Update(Image({8, 8}, {0, 0, 255, 255}), {});
    red->setImage(Image({8, 8}, {0, 0, 255, 255}));
    // Both are blue by now, so a frame that went back to its packed pixels when its turn came
    // would show its old red or green.
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(BLUE));
    material->mainTexture = green;
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(BLUE));
    material->mainTexture = red;
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(BLUE));
    EXPECT_THROW(green->Update(Image({2, 2}), {7, 0}), base::Error);

    // Unpacking checks the size asked for against the data: the pixels of 2 x 2 do not fill 3 x 3.
    EXPECT_THROW(Image::Unpack(Image({2, 2}).Pack(), {3, 3}), base::FormatError);
    EXPECT_THROW(Image::Unpack("no packed pixels", {1, 1}), base::FormatError);
}

TEST_F(Drawing, ATrilinearTextureSeenSmallShowsTheMeanOfItsPixelsAlsoAfterAnUpdate) {
    // A checker of red and green, of odd sizes so that the smaller levels round down.
    Image checker({65, 33});
    for (int y = 0; y < 33; ++y) {
        // Neighbours differ in both directions, so a pixel of the screen that took single samples
        // would come out red or green instead of the mean.
        for (int x = 0; x < 65; ++x) checker.at(x, y) = (x + y) % 2 ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255};
    }
    const auto texture = base::MakeShared<Texture>(checker);
    texture->filter = TextureFilter::Trilinear;
    ShowSmall(texture, 1);
    EXPECT_THAT(Seen({0, 0, 0}), Near(Vec3(0.5f, 0.5f, 0), 0.06f));

    texture->Update(Image({65, 3}, {0, 0, 255, 255}), {0, 15});
    // Covers the whole texture after the partial update. If the smaller levels were not made
    // again, the mixture of red and green would still show at this size.
    texture->Update(Image({65, 33}, {0, 0, 255, 255}), {0, 0});
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike(BLUE));
}

TEST_F(Drawing, ATrilinearTextureOfAnOddSizeSeenSmallShowsEachOfItsPixels) {
    // Repeated so often that only the smallest level is seen, which is one pixel.
    Image stripes({3, 1});
    // Halving a width of 3 by averaging two pixels would lose the third and give (0.5, 0.5, 0);
    // each of the three has to count for a third.
    stripes.at(0, 0) = {255, 0, 0, 255};
    stripes.at(1, 0) = {0, 255, 0, 255};
    stripes.at(2, 0) = {0, 0, 255, 255};
    const auto texture = base::MakeShared<Texture>(stripes);
    texture->filter = TextureFilter::Trilinear;
    texture->wrap = TextureWrap::Repeat;
    // Ten repeats put 30 texture pixels across 6 on the screen, 5 to each, more than the texture's
    // whole width.
    ShowSmall(texture, 10);
    EXPECT_THAT(Seen({0, 0, 0}), Near(Vec3(1.0f / 3), 0.03f));
}

TEST_F(Drawing, AModelsPictureIsDrawnAtItsFirstUseWithoutDisturbingTheFrame) {
    WriteAsset("icon.yaml", "ModelPicture: {model: {Model: [{sphere: 3, color: '#0f0'}]}, resolution: 32}");
    AddObjects(R"(
        Cube: {position: [3, 0, 0], MeshRenderer: {mesh: cube, material: red}}
        Sign: {MeshRenderer: {mesh: cube, material: {mainTexture: icon}}})");
    // The icon is first needed in this very frame, so its own drawing must leave the camera and
    // target of the frame as they were.
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(RED));
    const Image& icon = Assets::Load<Texture>("icon")->image();
    // The sphere is round, so the corner stays transparent, while the middle of the third row is
    // already covered.
    EXPECT_EQ(icon.at(0, 0).a, 0);
    EXPECT_EQ(icon.at(16, 2).a, 255);
    EXPECT_GT(icon.at(16, 16).g, 180);
}

TEST_F(Drawing, AMeshThatOutlivesTheEngineIsDrawnByTheNext) {
    AddObjects("Cube: {MeshRenderer: {mesh: cube, material: red}}");
    // This shared pointer keeps the mesh alive when the engine and its objects go.
    const auto cube = Get<MeshRenderer>("Cube")->mesh;
    // Drawing first gives the mesh a copy in GL that belongs to the engine about to end; the next
    // one cannot use it and has to get its own.
    Graphics::DrawAndWait();
    Restart();
    // The new camera is not turned, so it looks along z at the origin, in perspective this time.
    AddObjects("Eye: {position: [0, 0, -5], Camera: {}}");
    Graphics::DrawMesh(cube, 0, Assets::Load<Material>("red"), {});
    EXPECT_THAT(Seen({}), LooksLike(RED));
}

}  // namespace
}  // namespace engine
