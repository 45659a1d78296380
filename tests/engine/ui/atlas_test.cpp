#include "engine/ui/drawing/atlas.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

// A page is 8 MB, and with a software driver GL's copy of it lives in main memory already.
TEST(Atlas, APageHoldsInMainMemoryOnlyWhatHasYetToGoToGl) {
    Atlas atlas;
    const Patch white = atlas.White();
    ASSERT_NE(white.texture, nullptr);
    EXPECT_GE(white.texture->width(), 1024);
    // The white pixel with its gutter.
    EXPECT_EQ(white.texture->bytesInMemory(), 3 * 3 * sizeof(Pixel));
}

}  // namespace
}  // namespace engine
