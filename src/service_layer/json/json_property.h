#pragma once

#include "service_layer/config/property_tree.h"

namespace Tessel {

enum class JsonObjectType { String, Object, Number, Boolean, Array, Null };

/// A value of a tree that remembers how JSON wrote it.
class JsonProperty : public PropertyTree::Property {
public:
    /// The text of a null, which counts as one also when it stood in quotes.
    static constexpr const char* NULL_TEXT = "null";

    explicit JsonProperty(std::string text, JsonObjectType objectType = JsonObjectType::String)
        : SmartProperty(std::move(text)), _objectType(objectType) {}

    JsonObjectType ObjectType() const { return _objectType; }
    bool EnquoteValue() const { return _objectType == JsonObjectType::String; }

    /// `String` for a property that did not come from JSON.
    static JsonObjectType ObjectTypeOf(const PropertyTree::Property& property) {
        const auto* json = dynamic_cast<const JsonProperty*>(&property);
        return json ? json->ObjectType() : JsonObjectType::String;
    }

private:
    JsonObjectType _objectType;
};

}  // namespace Tessel
