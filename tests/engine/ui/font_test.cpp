#include "engine/ui/text/font.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One face both measures, unhinted at one size, and draws, hinted at the size asked for: what it drew last must
// change neither its measures nor its glyphs.
TEST(Font, MeasuresAndGlyphsDoNotDependOnWhatWasDoneBefore) {
    Font fresh(FontWeight::Bold);
    const float advance = fresh.Advance(U'W');
    const float kerning = fresh.Kerning(U'A', U'V');
    const Font::Bitmap glyph = fresh.Rasterise(U'Q', 37, 2);

    Font used(FontWeight::Bold);
    const Font::Bitmap outlined = used.Rasterise(U'Q', 37, 2);
    used.Rasterise(U'g', 12, 0);
    EXPECT_EQ(used.Advance(U'W'), advance);
    EXPECT_EQ(used.Kerning(U'A', U'V'), kerning);
    EXPECT_NE(kerning, 0) << "a pair that the typeface kerns";
    const Font::Bitmap again = used.Rasterise(U'Q', 37, 2);
    for (const Font::Bitmap& bitmap : {outlined, again}) {
        EXPECT_EQ(bitmap.corner, glyph.corner);
        ASSERT_EQ(bitmap.image.size(), glyph.image.size());
        EXPECT_TRUE(std::ranges::equal(bitmap.image.pixels(), glyph.image.pixels()));
    }
}

}  // namespace
}  // namespace engine
