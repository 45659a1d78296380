/*
 * Joins a record's id to a request path and posts to it, with one check of the id for both uses.
 */
#include "rewards_ui/screens/id_paths.h"

#include "base/log.h"
#include "base/text/url.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK::UI {

std::optional<std::string> PathWithId(std::string_view prefix, std::string_view id) {
    if (id.empty() || id == "." || id == "..") {
        base::LogError("Refused the id \"{}\" as a part of \"{}\"", id, prefix);
        return std::nullopt;
    }
    // The prefix brings its own slash: "cross-promo/" and "42" give "cross-promo/42".
    return std::string(prefix) + base::EncodePathSegment(id);
}

WebRequests::WebCall PostWithId(std::string_view prefix, std::string_view id, const base::Json& body, int rateLimit) {
    const std::optional<std::string> path = PathWithId(prefix, id);
    if (path) return WebRequests::RequestHandler::DoPost(*path, body, rateLimit);
    // Completed before it is returned, so callers handle a refusal like any other answer.
    WebRequests::WebCall refused;
    refused.Complete(WebRequests::WebResponse::Refusal());
    return refused;
}

}  // namespace TavraSDK::UI
