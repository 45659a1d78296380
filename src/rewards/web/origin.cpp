#include "rewards/web/origin.h"

#include <algorithm>
#include <charconv>

#include "base/text/strings.h"

namespace TavraSDK::WebRequests {
namespace {

/// Four numbers of at most 255, the first 127. A name such as "127.example" is not one, whatever its start says.
bool IsLoopbackIpv4(std::string_view host) {
    const std::vector<std::string> parts = base::Split(host, '.');
    if (parts.size() != 4) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        int value = -1;
        if (part.empty() || part.size() > 3 ||
            !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        std::from_chars(part.data(), part.data() + part.size(), value);
        if (value > 255 || (i == 0 && value != 127)) return false;
    }
    return true;
}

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
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    const size_t close = authority.rfind(']');
    const size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && (close == std::string_view::npos || colon > close)) {
        origin.port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    if (origin.port.empty()) origin.port = DefaultPort(origin.scheme);
    origin.host = base::ToLower(authority);
    return origin;
}

bool Origin::isLoopback() const { return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host); }

bool IsSafeTransport(std::string_view address) {
    const Origin origin = Origin::Of(address);
    return !origin.host.empty() && (origin.scheme == "https" || (origin.scheme == "http" && origin.isLoopback()));
}

bool MayCarrySecrets(std::string_view address, std::string_view base) {
    const Origin target = Origin::Of(address);
    return IsSafeTransport(address) && IsSafeTransport(base) && target == Origin::Of(base);
}

}  // namespace TavraSDK::WebRequests
