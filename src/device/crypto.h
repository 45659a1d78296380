#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device {

/// `count` bytes from the operating system's cryptographic random source. Throws when it fails. Any thread.
std::string SecureRandomBytes(size_t count);

/// Standard Base64 (RFC 4648, section 4) with "=" padding.
std::string EncodeBase64(std::string_view bytes);
/// Nothing when `text` is not the one standard encoding of some bytes: white space, line breaks, missing or misplaced
/// padding, the URL-safe alphabet and unused bits that are not zero are all refused.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace device
