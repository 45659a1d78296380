#pragma once

#include <string>
#include <string_view>

namespace Tessel::CrossPromo {

/// Escapes only what breaks or cuts an address that a server's value is pasted into: blanks, control characters,
/// non-ASCII bytes and "#". "&", "=" and "%" stay, as a server may send them on purpose.
inline std::string EncodeAddressText(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f || c == '#') {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Tessel::CrossPromo
