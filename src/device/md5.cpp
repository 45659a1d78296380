/*
 * Hashes the bytes in one OpenSSL call and turns the digest into hexadecimal text.
 */
#include "device/md5.h"

#include <array>

#include <openssl/evp.h>

#include "base/error.h"
#include "base/text/strings.h"

namespace device {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr)) {
        throw base::Error("This system's crypto library offers no MD5");
    }
    // The buffer fits the largest digest; only the 16 bytes that MD5 fills are converted.
    return base::ToHex({reinterpret_cast<const char*>(digest.data()), size});
}

}  // namespace device
