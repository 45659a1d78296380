#include "sandbox/rewards/rewards_pictures.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "sandbox/drawing.h"

namespace sandbox {
namespace {

constexpr int PICTURE_PIXELS = 256;  ///< The width of a picture: the cards show them at up to 330 units.
constexpr int SMALL_PIXELS = 128;    ///< The width of a thumbnail or an icon.
constexpr int GIF_FRAMES = 12;
constexpr std::array VARIANTS{"-card", "-quest", "-thumbnail", "-icon", "-promo"};
constexpr std::array SMALL_VARIANTS{"-thumbnail", "-icon"};

bool IsPictureName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

}  // namespace

std::optional<std::string> RewardsPicture(std::string_view name, bool isAnimated) {
    // The name comes from an address: only letters, digits and dashes reach a path.
    if (!IsPictureName(name)) return std::nullopt;
    std::optional<Drawing> drawing = Drawing::Find(fmt::format("sandbox/rewards/{}.svg", name));
    // The providers' icons are the game's own.
    if (!drawing) drawing = Drawing::Find(fmt::format("rewards/sprites/providers/{}.svg", name));
    const auto variant =
        std::ranges::find_if(VARIANTS, [&](std::string_view suffix) { return name.ends_with(suffix); });
    if (!drawing && variant != VARIANTS.end()) {
        const std::string_view subject = name.substr(0, name.size() - std::string_view(*variant).size());
        drawing = Drawing::Find(fmt::format("sandbox/rewards/{}.svg", subject));
    }
    if (!drawing) return std::nullopt;
    const bool isSmall =
        std::ranges::any_of(SMALL_VARIANTS, [&](std::string_view suffix) { return name.ends_with(suffix); });
    const int width = isSmall ? SMALL_PIXELS : PICTURE_PIXELS;
    return isAnimated ? drawing->Gif(width, GIF_FRAMES) : drawing->Png(width);
}

}  // namespace sandbox
