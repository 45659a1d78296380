#pragma once

#include "base/json.h"
#include "base/reflection/type_builder.h"

// Plain records as JSON: each described field under its name, enumerations as numbers, nothing as null.

namespace base {

/// Attribute of a field that is neither written to JSON nor read from it.
struct NotSerialized {};

Json WriteJson(Value value);

/// Keys without a field are ignored, and fields without a key keep their value, as do plain fields given null.
/// A value of the wrong kind throws `FormatError`, naming the field.
void ReadJson(Value value, const Json& json);

template <class T>
Json ToJson(const T& record) {
    return WriteJson(ValueAt(const_cast<T&>(record)));
}

template <class T>
T FromJson(const Json& json) {
    T record{};
    ReadJson(ValueAt(record), json);
    return record;
}

}  // namespace base
