/*
 * Checks drawings in SVG whose animate elements are played by the code under test. At writes the
 * SVG of one moment, with the animated values set as plain attributes on the element that holds
 * the animation, while Gif and Png turn the drawing into pixels. The constructor already reads the
 * animations, so input it cannot play fails there and not when a picture is asked for.
 */
#include "sandbox/drawing.h"

#include "base/error.h"
#include "engine/render/animated_image.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace sandbox {
namespace {

using testing::HasSubstr;

std::string Svg(std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">{}</svg>)", body);
}

// Rasterising needs SDL_image loaded, as the engine does.
class DrawingTest : public test::EngineTest {};

TEST_F(DrawingTest, AnimationsSetTheirHoldersAttributesAtATimeOfTheirLoop) {
    // The group has a transform of its own beside the animated one. The rotation is added after
    // translate(5 0) and does not replace it.
    const Drawing drawing(Svg(R"svg(<!-- <animate> in a comment is no animation. -->
<g transform="translate(5 0)"><animateTransform attributeName="transform" type="rotate" values="0 10 10;90 10 10" dur="2s"/>
<circle r="3" opacity="1"><animate attributeName="opacity" values="0;1;0" keyTimes="0;0.8;1" dur="500ms"/></circle>
<rect width="2" height="2"><animate attributeName="x" values="0;10" dur="1s" begin="0.5s"/></rect></g>)svg"));
    // The longest animation sets the length of the whole, 2 s. The shorter ones, of 0.5 s and 1 s,
    // repeat within it.
    EXPECT_FLOAT_EQ(drawing.duration(), 2);
    // Opacity peaks at 0.8 of 500 ms, which is 0.4 s, so it is 0.5 both on the way up at 0.2 s and
    // on the way down at 0.45 s. The begin of 0.5 s only shifts the loop of x: at 0 s it is
    // already halfway, at 5, and at 0.2 s it is at 7. At 2.4 s the rotation is 0.4 s into its
    // second round, a fifth of 90 degrees, which is 18.
    const struct {
        float seconds;
        std::vector<std::string> parts;
    } cases[] = {
        {0, {R"svg(transform="translate(5 0) rotate(0 10 10)")svg", R"(opacity="0")", R"(width="2" height="2" x="5")"}},
        {0.2f, {R"(opacity="0.5")", R"(x="7")"}},
        {0.45f, {R"(opacity="0.5")"}},
        {1, {"rotate(45 10 10)", R"(opacity="0")", R"(x="5")"}},
        {1.5f, {R"(x="0")"}},
        {2.4f, {"rotate(18 10 10)", R"(x="9")"}},
    };
    for (const auto& [seconds, parts] : cases) {
        const std::string svg = drawing.At(seconds);
        for (const std::string& part : parts) EXPECT_THAT(svg, HasSubstr(part)) << "at " << seconds << " s";
        // The last "<animate" in the text must be the one inside the comment. That proves in one
        // check that the real animations are gone and that the comment was kept.
        EXPECT_EQ(svg.rfind("<animate"), svg.find("<animate> in a comment")) << "at " << seconds << " s";
    }
}

TEST_F(DrawingTest, ADrawingThatMovesIsAGifOfFramesOverItsLoopAndAStillOneIsOneFrame) {
    const Drawing moving(Svg(R"(<circle cx="5" cy="10" r="4" fill="#ff0000">
<animate attributeName="cx" values="5;15;5" dur="800ms"/></circle>)"));
    // Four frames share the 800 ms, 200 ms each, and 20 units become 40 pixels. The circle's
    // centre is thus at pixel 10 in frame 0 and, half the loop later, at pixel 30 in frame 2. Each
    // place must be filled in one frame and empty in the other, which also shows that a frame does
    // not keep the picture before it.
    const engine::AnimatedImage gif = engine::AnimatedImage::DecodeGif(moving.Gif(40, 4));
    ASSERT_EQ(gif.frames.size(), 4);
    EXPECT_EQ(gif.size(), base::Vec2i(40, 40));
    EXPECT_EQ(gif.frames[0].delay, 200);
    EXPECT_GT(gif.frames[0].image.at(10, 20).a, 128);
    EXPECT_EQ(gif.frames[0].image.at(30, 20).a, 0);
    EXPECT_EQ(gif.frames[2].image.at(10, 20).a, 0);
    EXPECT_GT(gif.frames[2].image.at(30, 20).a, 128);

    const Drawing still(Svg(R"(<rect width="20" height="10" fill="#00ff00"/>)"));
    // A length of 0 stands for a drawing without animation. The GIF then has one frame, although
    // four were asked for.
    EXPECT_EQ(still.duration(), 0);
    EXPECT_EQ(engine::AnimatedImage::DecodeGif(still.Gif(40, 4)).frames.size(), 1);
    const auto png = engine::Texture::Decode(still.Png(64));
    // This has to stop the test, because the next line dereferences the result.
    ASSERT_TRUE(png);
    EXPECT_EQ(png->size(), base::Vec2i(64, 64));
}

TEST_F(DrawingTest, AnAnimationItCannotPlayIsAFormatError) {
    // The first and third texts do not go through Svg, because the wrapper would give them what
    // they must lack: an element around the animation, and a > that ends the open tag.
    const struct {
        std::string svg;
        std::string reason;
    } cases[] = {
        {R"(<animate attributeName="x" values="0;1" dur="1s"/>)", "inside another"},
        {Svg("<!-- never closed"), "comment of the drawing is not closed"},
        {R"(<svg viewBox="0 0 1 1"><g)", "tag of the drawing is not closed"},
        {Svg(R"(<g><animate attributeName="x" values="0;1" dur="1s"></animate></g>)"), "empty element"},
        {Svg(R"(<g><animate values="0;1" dur="1s"/></g>)"), "attributeName"},
        {Svg(R"(<g><animate attributeName="fill" values="red;blue" dur="1s"/></g>)"), "numbers"},
        {Svg(R"(<g><animate attributeName="x" values="0 1;2" dur="1s"/></g>)"), "same count"},
        {Svg(R"(<g><animate attributeName="x" values="0;1;2" keyTimes="0;1" dur="1s"/></g>)"), "keyTimes"},
        {Svg(R"(<g><animate attributeName="x" values="0;1" keyTimes="0;0.5" dur="1s"/></g>)"), "keyTimes"},
        {Svg(R"(<g><animate attributeName="x" values="0;1"/></g>)"), "time"},
        {Svg(R"(<g><animate attributeName="x" values="0;1" dur="0s"/></g>)"), "above zero"},
    };
    for (const auto& [svg, reason] : cases) {
        // The braces matter: Drawing(svg); as a statement would declare a new variable named svg
        // instead of building a drawing from the text.
        EXPECT_THAT([&] { Drawing{svg}; }, testing::ThrowsMessage<base::FormatError>(HasSubstr(reason))) << svg;
    }
}

}  // namespace
}  // namespace sandbox
