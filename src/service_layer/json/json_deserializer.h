#pragma once

#include <string_view>

#include "base/reflection/type_info.h"
#include "service_layer/json/json_property.h"

namespace Tessel {

/// Builds described values from trees. Unknown keys are ignored, and a plain value that does not convert leaves zero
/// and an error in the log. What cannot be made to fit at all throws `base::FormatError`.
class JsonDeserializer {
public:
    /// A new `type`, or the type derived from it that the tree names. `base::Json` stands for "any value".
    static base::OwnedValue DeserializeFromPropertyTree(const base::TypeInfo* type,
                                                        const base::Shared<PropertyTree>& tree);

    /// Replaces `target` by what the tree holds.
    static void Read(base::Value target, const base::Shared<PropertyTree>& tree);
    /// Like `GetSerializedValue`, but the text "null" gives nothing or zero.
    static void ParseAndSetFieldValue(base::Value target, std::string_view name,
                                      const PropertyTree::Property& property);
    /// Converts the property's text into `target`, and logs a failure under `name`.
    static void GetSerializedValue(base::Value target, std::string_view name, const PropertyTree::Property& property);
    /// False when the text does not convert; `target` is zero then.
    static bool TryParseValueType(base::Value target, std::string_view text,
                                  JsonObjectType jsonObjectType = JsonObjectType::String);
    /// Makes `target` zero, empty, or a record with its defaults.
    static void Clear(base::Value target);
};

}  // namespace Tessel
