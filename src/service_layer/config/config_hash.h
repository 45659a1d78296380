#pragma once

#include <string>

namespace Tessel::Data::Config {

struct ConfigHash {
    /// The MD5 of the packaged configuration when the game was built.
    static std::string HashValue;
};

}  // namespace Tessel::Data::Config
