#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// The picture that the rewards server serves at "images/NAME.png" or "images/NAME.gif", by its `name` without the
/// extension, in lower case: a drawing of our own in assets/sandbox/rewards/. "NAME-card", "NAME-quest",
/// "NAME-thumbnail", "NAME-icon" and "NAME-promo" are the drawing of NAME unless they have one of their own;
/// thumbnails and icons are smaller. Nothing for a name without a drawing.
std::optional<std::string> RewardsPicture(std::string_view name, bool isAnimated);

}  // namespace sandbox
