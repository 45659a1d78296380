/*
 * Turns text into a colour. Text that begins with '#' goes to the hex reader, and anything else is
 * looked up by name in a fixed table, from the first entry to the last. Either way, a colour that
 * cannot be read comes back as an empty optional, not as a format error.
 */
#include "engine/ui/text/color_names.h"

#include <algorithm>

#include "base/error.h"
#include "base/text/strings.h"

namespace engine {
namespace {

using base::Color;

struct NamedColor {
    std::string_view name;
    Color color;
};

// Where these differ from the usual web colours (green, orange, purple), texts written for the game rely on them.
constexpr NamedColor NAMED_COLORS[] = {
    {"white", base::WHITE},
    {"black", base::BLACK},
    {"red", {1, 0, 0}},
    {"green", {0, 1, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},
    {"orange", {1, 0.5f, 0}},
    {"purple", {0.63f, 0.13f, 0.94f}},
    {"cyan", {0, 1, 1}},
    {"aqua", {0, 1, 1}},
    {"magenta", {1, 0, 1}},
    {"fuchsia", {1, 0, 1}},
    {"lime", {0, 1, 0}},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"gray", {0.5f, 0.5f, 0.5f}},
    {"silver", {0.75f, 0.75f, 0.75f}},
    {"brown", {0.65f, 0.16f, 0.16f}},
    {"maroon", {0.5f, 0, 0}},
    {"olive", {0.5f, 0.5f, 0}},
    {"navy", {0, 0, 0.5f}},
    {"teal", {0, 0.5f, 0.5f}},
    {"darkblue", {0, 0, 0.63f}},
    {"lightblue", {0.68f, 0.85f, 0.9f}},
    {"clear", base::CLEAR},
};

}  // namespace

std::optional<Color> ColorNamed(std::string_view name) {
    // The search compares exactly, so the table's names must stay in lower case: "LightBlue"
    // becomes "lightblue" and is found.
    const std::string lower = base::ToLower(name);
    const auto* named = std::ranges::find(NAMED_COLORS, std::string_view(lower), &NamedColor::name);
    return named != std::end(NAMED_COLORS) ? std::optional(named->color) : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view text) {
    if (!text.starts_with('#')) return ColorNamed(text);
    try {
        return Color::FromHex(text);
    } catch (const base::FormatError&) {
        // Only a format error becomes an empty result; other exceptions pass through.
        return std::nullopt;
    }
}

}  // namespace engine
