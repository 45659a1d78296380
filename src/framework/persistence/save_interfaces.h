/*
 * Declares two unrelated contracts: one exchanges state as a JSON value, the other saves and loads
 * without passing data.
 */
#pragma once

#include "base/json.h"

namespace QAL {

class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;

    virtual base::Json SerializeJSON() = 0;
    virtual void DeserializeJSON(const base::Json& data) = 0;
};

class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
};

}  // namespace QAL
