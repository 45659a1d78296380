#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "rewards/web/web_response.h"

namespace TavraSDK::UI {

/// `prefix` followed by a record's `id` as one escaped path segment, for a request that carries the bearer token.
/// None for an empty id, "." or "..", which would name another path than the record's.
std::optional<std::string> PathWithId(std::string_view prefix, std::string_view id);
/// Posts to `PathWithId` at the base address; a refused id fails at once, as a refusal, and sends nothing.
WebRequests::WebCall PostWithId(std::string_view prefix, std::string_view id, const base::Json& body, int rateLimit);

}  // namespace TavraSDK::UI
