#pragma once

#include <string>
#include <string_view>

namespace device {

/// The MD5 digest as 32 lower-case hexadecimal digits. For names and for noticing changes, not for security.
std::string Md5Hex(std::string_view bytes);

}  // namespace device
