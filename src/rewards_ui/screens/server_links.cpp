#include "rewards_ui/screens/server_links.h"

#include <array>

#include "base/log.h"
#include "base/text/url.h"
#include "device/links.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK::UI {
namespace {

/// The web, and the stores that a deal or a promoted game may send the player to.
constexpr std::array OPENABLE_SCHEMES{"http", "https", "market", "samsungapps", "itms-apps"};

}  // namespace

std::optional<std::string> PathWithId(std::string_view prefix, std::string_view id) {
    if (id.empty() || id == "." || id == "..") {
        base::LogError("Refused the id \"{}\" as a part of \"{}\"", id, prefix);
        return std::nullopt;
    }
    return std::string(prefix) + base::EncodePathSegment(id);
}

WebRequests::WebCall PostWithId(std::string_view prefix, std::string_view id, const base::Json& body, int rateLimit) {
    const std::optional<std::string> path = PathWithId(prefix, id);
    if (path) return WebRequests::RequestHandler::DoPost(*path, body, rateLimit);
    WebRequests::WebCall refused;
    refused.Complete(WebRequests::WebResponse::Refusal());
    return refused;
}

bool IsOpenableLink(std::string_view url) {
    const std::optional<base::Url> parsed = base::Url::Parse(url);
    return parsed && std::ranges::find(OPENABLE_SCHEMES, parsed->scheme) != OPENABLE_SCHEMES.end();
}

bool OpenServerLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        base::LogError("Refused to open a link that is no web or store link");
        return false;
    }
    device::Links::Open(url);
    return true;
}

}  // namespace TavraSDK::UI
