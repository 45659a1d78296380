#pragma once

#include "engine/ui/placement.h"

namespace engine {

enum class FontWeight { Regular, Medium, Bold, Heavy, Black };

/// Everything beside the text and its box that decides where the glyphs go.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    float size = 0;
    float minSize = 0;
    FontWeight weight = FontWeight::Heavy;
    Alignment align;
    float lineSpacing = 1;
    bool wrap = false;
    bool richText = false;
};

}  // namespace engine
