/*
 * Splits an address into scheme, host and port, and decides from these whether it may be used and
 * whether it may receive secrets. An address that cannot be read clearly yields an empty host,
 * which IsSafeTransport turns down.
 */
#include "rewards/web/origin.h"

#include <algorithm>

#include "base/text/strings.h"
#include "device/http.h"

namespace TavraSDK::WebRequests {
namespace {

std::string DefaultPort(std::string_view scheme) {
    if (scheme == "https") return "443";
    if (scheme == "http") return "80";
    return "";
}

}  // namespace

Origin Origin::Of(std::string_view address) {
    Origin origin;
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return origin;
    origin.scheme = base::ToLower(address.substr(0, schemeEnd));
    std::string_view authority = address.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Readers disagree on where such an authority ends, and so on its host: it names none.
    const auto isAmbiguous = [](char c) { return c == '\\' || static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; };
    if (std::ranges::any_of(authority, isAmbiguous)) return origin;
    // Text before the last @ is user information, not the host: user@b yields b.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    const size_t close = authority.rfind(']');
    const size_t colon = authority.rfind(':');
    // A colon inside brackets belongs to an IPv6 address: [::1]:8080 splits off 8080, while [::1]
    // alone has no port.
    if (colon != std::string_view::npos && (close == std::string_view::npos || colon > close)) {
        origin.port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    // Makes an https address without a port and one with port 443 yield the same port.
    if (origin.port.empty()) origin.port = DefaultPort(origin.scheme);
    origin.host = base::ToLower(authority);
    return origin;
}

bool Origin::isLoopback() const { return device::Http::IsLoopbackHost(host); }

bool IsSafeTransport(std::string_view address) {
    const Origin origin = Origin::Of(address);
    return !origin.host.empty() && (origin.scheme == "https" || (origin.scheme == "http" && origin.isLoopback()));
}

bool MayCarrySecrets(std::string_view address, std::string_view base) {
    const Origin target = Origin::Of(address);
    // Two unreadable addresses could compare equal through their empty fields, so equality alone
    // does not decide.
    return IsSafeTransport(address) && IsSafeTransport(base) && target == Origin::Of(base);
}

}  // namespace TavraSDK::WebRequests
