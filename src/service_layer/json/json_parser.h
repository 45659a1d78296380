#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "service_layer/config/property_tree.h"

namespace Tessel {

class InvalidJsonFormatException : public base::FormatError {
public:
    using FormatError::FormatError;
};

/// Between JSON text and trees. Every value is kept as text, and an array is a tree whose keys are its indexes.
class JsonParser {
public:
    /// Objects and arrays nest at most this deep, as in all JSON that comes from outside.
    static constexpr int MAX_DEPTH = base::MAX_JSON_DEPTH;

    /// Reads the first object or array and ignores what follows it; blank text gives an empty tree. It is lenient, as
    /// stored patches may be: a bare word is text, and an object may end in a comma.
    /// Throws `InvalidJsonFormatException`.
    static base::Shared<PropertyTree> ParseJsonToPropertyTree(std::string_view text);

    /// Compact text, with the plain values of each tree before its children.
    static std::string GetJsonFromPropertyTree(const PropertyTree& tree);
};

}  // namespace Tessel
