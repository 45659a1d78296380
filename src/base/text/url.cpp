#include "base/text/url.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "base/text/strings.h"

namespace base {
namespace {

constexpr int HIGHEST_PORT = 65535;
constexpr unsigned char DELETE = 0x7F;

bool IsControlOrBlank(unsigned char byte) { return byte <= ' ' || byte == DELETE; }
bool IsAsciiLetter(unsigned char byte) { return (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z'; }
bool IsAsciiDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
bool IsOneOf(unsigned char byte, std::string_view set) { return set.find(static_cast<char>(byte)) != set.npos; }

/// The one escaper: every byte for which `escapes` holds becomes "%XX".
template <class Rule>
std::string PercentEncode(std::string_view text, Rule escapes) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (escapes(byte)) {
            encoded += fmt::format("%{:02X}", byte);
        } else {
            encoded += c;
        }
    }
    return encoded;
}

bool ChangesQueryValue(unsigned char byte) { return IsControlOrBlank(byte) || IsOneOf(byte, "&#+%"); }
bool ChangesQueryName(unsigned char byte) { return ChangesQueryValue(byte) || byte == '='; }
bool ChangesPathSegment(unsigned char byte) { return ChangesQueryValue(byte) || IsOneOf(byte, "/?"); }
bool BreaksAddress(unsigned char byte) { return IsControlOrBlank(byte) || byte >= 0x80 || byte == '#'; }
bool IsNoAddressByte(unsigned char byte) {
    return IsControlOrBlank(byte) || byte >= 0x80 || IsOneOf(byte, "\"<>\\^`{|}");
}
/// Whether `text` starts with "%" and two hexadecimal digits.
bool StartsEscape(std::string_view text) {
    const auto isHex = [](unsigned char byte) {
        return IsAsciiDigit(byte) || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'f');
    };
    return text.size() >= 3 && text[0] == '%' && isHex(text[1]) && isHex(text[2]);
}
bool IsReserved(unsigned char byte) { return !IsAsciiLetter(byte) && !IsAsciiDigit(byte) && !IsOneOf(byte, "-._~"); }

/// The scheme's length, or 0 when `text` does not start with one and a ":".
size_t SchemeLength(std::string_view text) {
    if (text.empty() || !IsAsciiLetter(text.front())) return 0;
    const auto end = std::ranges::find_if_not(
        text, [](unsigned char byte) { return IsAsciiLetter(byte) || IsAsciiDigit(byte) || IsOneOf(byte, "+-."); });
    return end != text.end() && *end == ':' ? static_cast<size_t>(end - text.begin()) : 0;
}

/// Splits "host:port" into `url`; false for a port that is not one. Brackets keep an IPv6 address whole.
bool ReadAuthority(std::string_view authority, Url& url) {
    const size_t colon = authority.rfind(':');
    if (colon == std::string_view::npos || authority.find(']', colon) != std::string_view::npos) {
        url.host = authority;
    } else {
        const std::string_view port = authority.substr(colon + 1);
        url.host = authority.substr(0, colon);
        if (!port.empty()) {
            const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), url.port);
            if (error != std::errc() || end != port.data() + port.size() || url.port < 0 || url.port > HIGHEST_PORT) {
                return false;
            }
        }
    }
    return std::ranges::none_of(url.host, [](unsigned char byte) { return IsControlOrBlank(byte); });
}

void ReadQuery(std::string_view text, Url& url) {
    for (const std::string& part : Split(text, '&', EmptyParts::Drop)) {
        const size_t equals = part.find('=');
        if (equals == std::string::npos) {
            url.query.emplace_back(part, "");
        } else {
            url.query.emplace_back(part.substr(0, equals), part.substr(equals + 1));
        }
    }
}

std::string DecodeQueryPart(std::string_view text) { return UnescapeUrl(Replace(text, "+", " ")); }

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    const size_t schemeLength = SchemeLength(text);
    if (schemeLength == 0) return std::nullopt;
    Url url;
    url.scheme = ToLower(text.substr(0, schemeLength));
    text.remove_prefix(schemeLength + 1);

    if (const size_t hash = text.find('#'); hash != std::string_view::npos) {
        url.fragment = text.substr(hash + 1);
        text = text.substr(0, hash);
    }
    if (const size_t mark = text.find('?'); mark != std::string_view::npos) {
        ReadQuery(text.substr(mark + 1), url);
        text = text.substr(0, mark);
    }
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        const size_t slash = std::min(text.find('/'), text.size());
        if (!ReadAuthority(text.substr(0, slash), url)) return std::nullopt;
        text.remove_prefix(slash);
    }
    url.path = text;
    return url;
}

std::string Url::ToString() const {
    std::string text = scheme + ":";
    // "file:///x" has no host, but its path still needs the "//" in front.
    if (!host.empty() || path.starts_with('/')) text += "//" + host;
    if (port != 0) text += fmt::format(":{}", port);
    text += path;
    for (size_t i = 0; i < query.size(); ++i) {
        const auto& [name, value] = query[i];
        text += i == 0 ? "?" : "&";
        text += value.empty() ? name : name + "=" + value;
    }
    if (fragment) text += "#" + *fragment;
    return text;
}

std::optional<std::string> Url::QueryValue(std::string_view name) const {
    for (const auto& [key, value] : query) {
        if (DecodeQueryPart(key) == name) return DecodeQueryPart(value);
    }
    return std::nullopt;
}

void Url::AddQuery(std::string_view name, std::string_view value) {
    query.emplace_back(PercentEncode(name, ChangesQueryName), EncodeQueryValue(value));
}

std::string EncodeQueryValue(std::string_view value) { return PercentEncode(value, ChangesQueryValue); }
std::string EncodePathSegment(std::string_view segment) {
    // Alone, one or two dots would name the folder itself or the one above it, and the client would take them out.
    if (segment == ".") return "%2E";
    if (segment == "..") return "%2E%2E";
    return PercentEncode(segment, ChangesPathSegment);
}
std::string EncodeAddressText(std::string_view text) { return PercentEncode(text, BreaksAddress); }
std::string EncodeAddress(std::string_view address) {
    // The first "#" starts the fragment; a later one, like a "%" that starts no escape, no address can hold either.
    const size_t fragment = address.find('#');
    size_t at = 0;
    return PercentEncode(address, [&](unsigned char byte) {
        const size_t index = at++;
        if (byte == '#') return index != fragment;
        if (byte == '%') return !StartsEscape(address.substr(index));
        return IsNoAddressByte(byte);
    });
}
std::string EscapeUrl(std::string_view text) { return PercentEncode(text, IsReserved); }

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%' && i + 2 < text.size()) {
            const char* digits = &text[i + 1];
            unsigned char escaped = 0;
            if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
                byte = escaped;
                i += 2;
            }
        }
        plain += static_cast<char>(byte);
    }
    return plain;
}

}  // namespace base
