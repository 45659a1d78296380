#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/math/color.h"

namespace engine {

/// One character with what the tags around it ask for.
struct StyledCharacter {
    bool isBlank() const { return code <= U' ' || code == U'\u00a0' || code == U'\u3000'; }

    char32_t code = 0;
    std::optional<base::Color> color;
    std::optional<float> size;
    bool isBold = false;
    bool isItalic = false;
    /// Where the lines that begin with it start, as a part of the width of the box.
    float indent = 0;
    /// It follows an indent tag, and so goes to the indent from wherever the line has got to.
    bool goesToIndent = false;
};

/// Reads `<color=#rrggbb>` or `<color=name>`, `<size=40>`, `<b>`, `<i>`, their closing tags, `<br>`, and
/// `<indent=5%>`, which holds until the next one or `</indent>`. A tag that is never closed lasts to the end; anything
/// else in brackets is text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);
/// Takes every character as it is.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

}  // namespace engine
