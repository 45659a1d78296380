/*
 * Draws random bytes from OpenSSL and converts bytes to and from padded Base64. The decoder
 * accepts only the one text that the encoder would produce for the same bytes.
 */
#include "device/crypto.h"

#include <array>
#include <climits>

#include <openssl/rand.h>

#include "base/error.h"

namespace device {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t GROUP_BYTES = 3;
constexpr size_t GROUP_CHARACTERS = 4;

/// The value of each Base64 character, or -1.
constexpr std::array<int, 256> DIGITS = [] {
    // Indexed by unsigned char, because a plain char above 127 may be negative.
    std::array<int, 256> digits{};
    digits.fill(-1);
    for (size_t i = 0; i < ALPHABET.size(); ++i) digits[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return digits;
}();

/// Whether the characters before the padding leave no bit unused, as in the one encoding of those bytes.
bool IsCanonical(std::string_view text, size_t padding) {
    // Also covers empty text, which has no last character to look at.
    if (padding == 0) return true;
    const int last = DIGITS[static_cast<unsigned char>(text[text.size() - padding - 1])];
    // One "=" leaves 18 bits for 2 bytes, so 2 are unused; two leave 12 bits for 1 byte, so 4 are.
    // "QQ==" passes, as Q is 16; "QR==" fails, as R is 17.
    const int unusedBits = padding == 1 ? 0x03 : 0x0f;
    return (last & unusedBits) == 0;
}

}  // namespace

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    for (size_t done = 0; done < count;) {
        // RAND_bytes takes an int length, so larger counts go in chunks.
        const int chunk = static_cast<int>(std::min<size_t>(count - done, INT_MAX));
        if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data() + done), chunk) != 1) {
            throw base::Error("The system's random source gave no secure bytes");
        }
        done += chunk;
    }
    return bytes;
}

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_CHARACTERS);
    for (size_t start = 0; start < bytes.size(); start += GROUP_BYTES) {
        const std::string_view group = bytes.substr(start, GROUP_BYTES);
        uint32_t bits = 0;
        for (size_t i = 0; i < GROUP_BYTES; ++i) {
            bits = (bits << 8) | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0u);
        }
        for (size_t i = 0; i < GROUP_CHARACTERS; ++i) {
            // A group of n bytes fills n + 1 characters: one byte gives two and "==".
            text += i <= group.size() ? ALPHABET[(bits >> (18 - 6 * i)) & 0x3f] : '=';
        }
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % GROUP_CHARACTERS != 0) return std::nullopt;
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view digits = text.substr(0, text.size() - padding);
    for (const char c : digits) {
        // Catches a stray "=" too, as in "====", where only two count as padding.
        if (DIGITS[static_cast<unsigned char>(c)] < 0) return std::nullopt;
    }
    if (!IsCanonical(text, padding)) return std::nullopt;

    std::string bytes;
    bytes.reserve(digits.size() * GROUP_BYTES / GROUP_CHARACTERS);
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : digits) {
        // Older bits may fall off the top; fewer than 8 are still pending.
        bits = (bits << 6) | static_cast<uint32_t>(DIGITS[static_cast<unsigned char>(c)]);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>((bits >> bitCount) & 0xff);
        }
    }
    return bytes;
}

}  // namespace device
