// Rich text: labels show remote and translated texts with tags in them.

#include "engine/ui/text/rich_text.h"

#include "fuzz/running_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const auto styled = engine::ParseRichText(text);
    // Each styled character must come from at least one byte, and tags only use bytes up.
    if (styled.size() > text.size()) fuzz::Fail("more characters than bytes");
    for (const engine::StyledCharacter& character : styled) {
        // A character without a size passes. NaN fails the comparison with 0, and infinity fails
        // isfinite.
        if (character.size && !(*character.size > 0 && std::isfinite(*character.size))) fuzz::Fail("an absurd size");
    }
    if (engine::ParsePlainText(text).size() > text.size()) fuzz::Fail("more characters than bytes");
    return 0;
}
