#pragma once

#include "device/md5.h"

namespace Tessel {

class CryptographyUtility {
public:
    /// The digest of text or bytes, as 32 lower-case hexadecimal digits.
    static std::string MD5(std::string_view bytes) { return device::Md5Hex(bytes); }
};

}  // namespace Tessel
