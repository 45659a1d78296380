#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection/type_info.h"
#include "service_layer/json/json_property.h"

namespace Tessel {

class JsonTools {
public:
    /// The key under which an object names its concrete type.
    static constexpr std::string_view INSTANCE_TYPE_KEY = "core_InstanceType";

    static bool IsValidJsonNumber(std::string_view text);
    /// What the text is when it stands without quotes; nothing when JSON does not allow that.
    static std::optional<JsonObjectType> LiteralTypeOf(std::string_view text);
    /// Escapes quotes, backslashes, and the characters that are controls or invisible.
    static std::string Escape(std::string_view text);
    /// The text escaped and in quotes.
    static std::string Quote(std::string_view text) { return '"' + Escape(text) + '"'; }
    /// One entry a line, indented by tabs.
    static std::string PrettyPrintJson(std::string_view json);

    /// The type's own, then those of its bases.
    static std::vector<const base::FieldInfo*> GetSerializableFields(const base::TypeInfo& type);
    /// The field with this name, else the one with this alias, else null.
    static const base::FieldInfo* GetFieldForKey(const base::TypeInfo& type, std::string_view key);
    static std::string_view KeyOf(const base::FieldInfo& field);
};

}  // namespace Tessel
