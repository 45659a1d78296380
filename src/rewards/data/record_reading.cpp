/*
 * Converts between parsed JSON and reflected records, led by each value's TypeInfo rather than by
 * code for each class. ReadLeniently is the hub: it drops null and ill-fitting input, then passes
 * numbers to ReadNumber, records to ReadRecordFields and containers to ReadElements, and the last
 * two call it again for every nested value they accept. ReadRecord creates an object and fills it
 * by the same route, while TextForm goes the other way, from a value to text. Rejected input
 * leaves its target as it was, so defaults survive a partial answer.
 */
#include "rewards/data/record_reading.h"

#include <cmath>

#include <fmt/format.h>

#include "base/reflection/record_json.h"

namespace TavraSDK::API {
namespace {

// Guards the typed json.get calls further down, which run only on a kind that passed here. Kinds
// are not converted into each other: the text "5" does not fit an Integer, 1 does not fit a Bool,
// and an Enum is read from its number, not its name. Optional and Owner reach the default and
// pass, because ReadLeniently unwraps them and checks the inner type.
bool Fits(const base::TypeInfo& type, const base::Json& json) {
    switch (type.kind) {
        case base::TypeKind::Bool: return json.is_boolean();
        case base::TypeKind::Integer:
        case base::TypeKind::Enum:
        case base::TypeKind::Float: return json.is_number();
        case base::TypeKind::Text: return json.is_string();
        case base::TypeKind::Record:
        case base::TypeKind::Map: return json.is_object();
        case base::TypeKind::List: return json.is_array();
        case base::TypeKind::Reference: return false;
        default: return true;
    }
}

void ReadNumber(base::Value value, const base::Json& json) {
    const double number = json.get<double>();
    if (value.type->kind == base::TypeKind::Float) return value.type->setFloat(value.address, number);
    // NaN would slip through the range test below, since its comparisons are false, and casting a
    // non-finite double to an integer is undefined.
    if (!std::isfinite(number)) return;
    // A whole number that does not fit its field keeps the default rather than wrapping round.
    const double whole = std::trunc(number);
    // The limit is the first value too large for the field. A signed 4-byte field gives 2^31, so
    // -2147483648 to 2147483647 pass; an unsigned 1-byte field gives 2^8, so 0 to 255 pass.
    const double limit = std::ldexp(1.0, static_cast<int>(value.type->byteSize * 8) - (value.type->isSigned ? 1 : 0));
    if (whole >= limit || whole < (value.type->isSigned ? -limit : 0)) return;
    // Whole numbers are fetched again as integers because a double is exact only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (json.is_number_integer() && value.type->isSigned) {
        value.type->setInteger(value.address, json.get<int64_t>());
    } else if (json.is_number_unsigned()) {
        value.type->setInteger(value.address, static_cast<int64_t>(json.get<uint64_t>()));
    } else {
        // Fractions are cut toward zero, so 3.7 is stored as 3.
        value.type->setInteger(value.address, static_cast<int64_t>(whole));
    }
}

// Walks the described fields, not the JSON keys, so unknown keys in an answer are ignored.
void ReadRecordFields(base::Value record, const base::Json& json) {
    for (const base::FieldInfo& field : record.type->fields) {
        if (field.attributes.Has<base::NotSerialized>()) continue;
        const auto entry = json.find(field.name);
        if (entry != json.end()) ReadLeniently(record.Field(field), *entry);
    }
}

void ReadElements(base::Value container, const base::Json& json) {
    const base::TypeInfo& type = *container.type;
    // Clearing first keeps old elements from mixing with new ones. The caller has already checked
    // the kind, so an empty array empties the container while null or a wrong kind leaves it
    // alone.
    type.clear(container.address);
    const auto read = [&](const void* key, const base::Json& element) {
        // An ill-fitting element is skipped before a place is made for it, but null still gets
        // one, which stays as emplace made it. For a list of integers, [1, "x", 3] asks for two
        // places and [1, null, 3] for three.
        if (!Fits(type.elementType(), element) && !element.is_null()) return;
        if (void* place = type.emplace(container.address, key)) ReadLeniently({&type.elementType(), place}, element);
    };
    if (type.kind == base::TypeKind::List) {
        for (const base::Json& element : json) read(nullptr, element);
    } else if (type.keyType().kind == base::TypeKind::Text) {
        for (const auto& [key, element] : json.items()) read(&key, element);
    }
}

}  // namespace

// Without the wrapping, a top-level array would fail the Record check in Fits and the whole answer
// would be dropped.
base::Json WrapList(const base::Json& answer) {
    if (!answer.is_array()) return answer;
    base::Json wrapped = base::Json::object();
    wrapped["list"] = answer;
    return wrapped;
}

void ReadLeniently(base::Value value, const base::Json& json) {
    const base::TypeInfo& type = *value.type;
    if (json.is_null()) return;
    switch (type.kind) {
        case base::TypeKind::Optional:
        case base::TypeKind::Owner:
            // Checked before emplace, so that a value of the wrong kind does not leave an empty
            // optional holding a default.
            if (!Fits(type.elementType(), json)) return;
            if (void* place = type.emplace(value.address, nullptr)) ReadLeniently({&type.elementType(), place}, json);
            return;
        case base::TypeKind::Reference: return;
        default: break;
    }
    if (!Fits(type, json)) return;
    switch (type.kind) {
        case base::TypeKind::Bool: return type.setInteger(value.address, json.get<bool>());
        case base::TypeKind::Integer:
        case base::TypeKind::Enum:
        case base::TypeKind::Float: return ReadNumber(value, json);
        case base::TypeKind::Text: *value.As<std::string>() = json.get<std::string>(); return;
        case base::TypeKind::Record: return ReadRecordFields(value, json);
        default: return ReadElements(value, json);
    }
}

base::Shared<ServerDataBaseClass> ReadRecord(const base::TypeInfo& type, const base::Json& answer) {
    if (!type.createObject) return nullptr;
    std::shared_ptr<base::Object> object = type.createObject();
    auto* record = dynamic_cast<ServerDataBaseClass*>(object.get());
    if (!record) return nullptr;
    ReadLeniently({&type, type.fromObject(object.get())}, WrapList(answer));
    // The returned pointer shares ownership with `object` but points at its ServerDataBaseClass
    // part, so the whole object lives as long as the record is held.
    return std::shared_ptr<ServerDataBaseClass>(object, record);
}

std::string TextForm(base::Value value) {
    const base::TypeInfo& type = *value.type;
    switch (type.kind) {
        case base::TypeKind::Bool: return *value.As<bool>() ? "True" : "False";
        case base::TypeKind::Integer: return std::to_string(type.getInteger(value.address));
        case base::TypeKind::Float: {
            const double number = type.getFloat(value.address);
            // A float is formatted as a float: 0.1f gives "0.1", while the same value widened to
            // double would give "0.10000000149011612".
            if (const float* single = value.As<float>()) return fmt::format("{}", *single);
            return fmt::format("{}", number);
        }
        case base::TypeKind::Text: return *value.As<std::string>();
        case base::TypeKind::Enum: {
            const int64_t number = type.getInteger(value.address);
            for (const base::EnumEntry& entry : type.enumEntries) {
                if (entry.value == number) return std::string(entry.name);
            }
            // A number that matches no enum entry is written as its digits.
            return std::to_string(number);
        }
        case base::TypeKind::Optional:
        case base::TypeKind::Owner: {
            // Stays empty when the optional or owner holds nothing.
            std::string text;
            type.forEach(value.address, [&](const void*, void* element) {
                text = TextForm({&type.elementType(), element});
            });
            return text;
        }
        default: return type.name;
    }
}

}  // namespace TavraSDK::API
