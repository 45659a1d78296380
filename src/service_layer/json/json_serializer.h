#pragma once

#include <string>

#include "base/reflection/type_info.h"

namespace Tessel {

/// Writes described values as compact JSON. json_attributes.h has what steers it.
class JsonSerializer {
public:
    /// With a key, the text is one entry of an object.
    static std::string Serialize(base::Value value, std::string_view key = {});

    /// The text form of a plain value, a date or a time span, without quotes. An enumerator gives its name.
    static std::string ObjectValueToString(base::Value value);
};

}  // namespace Tessel
