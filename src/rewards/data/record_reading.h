#pragma once

#include "base/json.h"
#include "base/reflection/type_builder.h"
#include "rewards/data/server_data.h"

// How answers become records. The server's values are read leniently: a key that is missing, null or of another kind
// leaves the field as its constructor made it, and nothing throws.

namespace TavraSDK::API {

/// A top-level array as {"list": array}; anything else as it is.
base::Json WrapList(const base::Json& answer);

/// Fills the described fields of `value` from the keys of the same names. Fields marked `base::NotSerialized` are
/// local (device-side times, hooks) and are never read.
void ReadLeniently(base::Value value, const base::Json& json);

/// A new record of `type` read from an answer; null when the type cannot be made without arguments.
base::Shared<ServerDataBaseClass> ReadRecord(const base::TypeInfo& type, const base::Json& answer);

template <class T>
base::Shared<T> ReadRecord(const base::Json& answer) {
    auto record = base::MakeShared<T>();
    ReadLeniently(base::ValueAt(*record), WrapList(answer));
    return record;
}

/// A value's text form as the server expects it in bodies and queries: "True", "1.5", a record's class name.
std::string TextForm(base::Value value);

}  // namespace TavraSDK::API
