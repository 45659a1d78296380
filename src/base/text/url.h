#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Addresses and their percent escapes. Each encoder below escapes a different set of bytes, for a different reader;
// all of them write "%" and two upper-case hexadecimal digits.

namespace base {

/// An address taken apart: scheme://host[:port]/path?query#fragment. The parts keep their escapes as written, so
/// that `ToString` gives back the same text; the query keeps its order and its repeated names.
struct Url {
    std::string scheme;  ///< In lower case, without "://" or ":".
    std::string host;    ///< With a user part ("user@") if the address has one. Empty for "mailto:" and the like.
    int port = 0;        ///< 0 when the address names none.
    std::string path;    ///< From the "/" on, or the rest of an opaque address such as "market:details".
    /// Names and values, still escaped. A value that is empty is written without "=".
    std::vector<std::pair<std::string, std::string>> query;
    std::optional<std::string> fragment;  ///< Without the "#"; absent when there is no "#".

    /// Empty when `text` has no scheme, a port that is not a number up to 65535, or a host that holds a blank or a
    /// control character.
    static std::optional<Url> Parse(std::string_view text);
    std::string ToString() const;

    /// The first value of a query name, unescaped ("+" as a blank), or nothing when the name is absent.
    std::optional<std::string> QueryValue(std::string_view name) const;
    /// Appends `name=value`, escaping both with `EncodeQueryValue` ("=" too, in the name).
    void AddQuery(std::string_view name, std::string_view value);
};

/// Escapes only what would change what an address means when it stands as one query value: "&", "#", "+", "%",
/// blanks and control characters. Everything else, "=" and non-ASCII included, stays byte for byte.
std::string EncodeQueryValue(std::string_view value);
/// As `EncodeQueryValue`, and also "/" and "?", for one segment of a path; a segment of one or two dots is escaped
/// whole, as it would else move up the path.
std::string EncodePathSegment(std::string_view segment);
/// Escapes, in a value that goes into an address's query, only what breaks or cuts the address: blanks, control
/// characters, non-ASCII bytes and "#". Leaves "&", "=" and "%", which a server may send on purpose.
std::string EncodeAddressText(std::string_view text);
/// Escapes, in a whole address, only what no address can hold: blanks, control characters, non-ASCII bytes,
/// `"<>\^`{|}`, a "#" after the first and a "%" that starts no escape. Its fragment, escapes, "?" and "&" keep their
/// meaning, so the address stays the one that was sent.
std::string EncodeAddress(std::string_view address);
/// Escapes all but letters, digits and "-._~", for one component of an address that a strict reader takes apart.
std::string EscapeUrl(std::string_view text);
/// Decodes "%41". A malformed escape, and "+", stay as they are.
std::string UnescapeUrl(std::string_view text);

}  // namespace base
