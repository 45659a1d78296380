#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device {

/// `count` bytes from the operating system's cryptographic random source. Throws when it fails.
std::string SecureRandomBytes(size_t count);

/// Standard Base64 with "=" padding.
std::string EncodeBase64(std::string_view bytes);
/// Nothing when `text` is not Base64; white space is not allowed.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace device
