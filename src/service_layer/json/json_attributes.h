#pragma once

#include <string>

#include "base/ref.h"

// What steers the serializer. It takes every described field, unless an attribute here says otherwise.

namespace Tessel {

class PropertyTree;

/// Takes a field although it is marked `base::NotSerialized`.
struct SerializeToJsonAttribute {};

struct DontSerializeToJsonAttribute {};

/// Gives a field another key than its name.
struct SerializeToJsonAsAttribute {
    std::string Alias;
};

/// Writes a field's enumerator as its name, and its number, bool or character in quotes.
struct SerializeToJsonAsStringAttribute {};

/// On a field or a class: writes the object's concrete type into it, as is always done for an abstract field type.
struct EncodeInstanceTypeToJsonAttribute {};

/// For a `base::Object` that gives its own form.
class ICustomJsonSerialization {
public:
    virtual ~ICustomJsonSerialization() = default;
    virtual base::Shared<PropertyTree> Serialize() const = 0;
    virtual void Deserialize(const PropertyTree& tree) = 0;
};

/// For a `base::Object` that wants to know when its fields have been read.
class IDeserializationCallback {
public:
    virtual ~IDeserializationCallback() = default;
    virtual void OnDeserialization() = 0;
};

}  // namespace Tessel
