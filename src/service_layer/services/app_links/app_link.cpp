/*
 * Splits a link into its host, its raw query and its decoded query properties. The constructor
 * checks the scheme, cuts off the fragment and divides the rest at the first "?"; HostOf reads the
 * front part and ParseQuery the back.
 */
#include "service_layer/services/app_links/app_link.h"

#include <algorithm>
#include <cctype>

#include "base/text/strings.h"
#include "base/text/url.h"

namespace Tessel::AppLinks {
namespace {

bool IsScheme(std::string_view text) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && std::ranges::all_of(text, isAllowed);
}

/// Takes what stands between the scheme's colon and the query.
std::string HostOf(std::string_view hierarchy) {
    // A link such as "mailto:someone" has no "//" and therefore an empty host.
    if (!hierarchy.starts_with("//")) return "";
    hierarchy.remove_prefix(2);
    std::string_view host = hierarchy.substr(0, hierarchy.find('/'));
    host.remove_prefix(host.rfind('@') + 1);
    // An address in brackets contains colons itself, so it ends at "]": "[::1]:80" gives "[::1]".
    return base::ToLower(host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':')));
}

// The plus signs are replaced before unescaping, so an escaped "%2B" remains a plus.
std::string Decode(std::string_view text) { return base::UnescapeUrl(base::Replace(text, "+", " ")); }

base::Shared<PropertyTree> ParseQuery(std::string_view query) {
    base::OrderedMap<std::string, std::vector<std::string>> values;
    // Splitting comes before decoding, so an escaped "&" stays inside its value. "a=1&=2&b&a=3"
    // gives one property, a, with the value "1,3".
    for (const std::string& part : base::Split(query, '&')) {
        const size_t equals = part.find('=');
        if (equals == 0 || equals == std::string::npos) continue;
        values[Decode(part.substr(0, equals))].push_back(Decode(part.substr(equals + 1)));
    }
    auto tree = base::MakeShared<PropertyTree>();
    for (const auto& [name, texts] : values) tree->AddProperty(name, base::Join(texts, ","));
    return tree;
}

}  // namespace

AppLink::AppLink(std::string text) : _fullPath(std::move(text)) {
    std::string_view rest = base::Trim(_fullPath);
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos || !IsScheme(rest.substr(0, colon))) {
        throw base::FormatError("Expected a link that begins with its scheme, as in \"https:\"");
    }
    rest.remove_prefix(colon + 1);
    // The fragment goes first, because a "?" inside it does not begin a query.
    rest = rest.substr(0, rest.find('#'));
    // Without a "?" this is the length of rest, which leaves both query parts empty and keeps
    // substr within its range.
    const size_t queryStart = std::min(rest.find('?'), rest.size());
    _domain = HostOf(rest.substr(0, queryStart));
    _rawQuery = rest.substr(queryStart);
    _parsedQuery = ParseQuery(rest.substr(std::min(queryStart + 1, rest.size())));
}

}  // namespace Tessel::AppLinks
