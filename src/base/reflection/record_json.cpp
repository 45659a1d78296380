/*
 * Turns described values into JSON and back by walking their type descriptions, with no code per
 * record type. `WriteJson` and `ReadJson` each switch on the kind of value and call themselves
 * again for fields, keys and elements. Reading works in place on an existing value: containers are
 * emptied first, then elements are made through the type's `emplace` and filled. A mismatch throws
 * `FormatError`, and each enclosing record puts its field name in front.
 */
#include "base/reflection/record_json.h"

#include <fmt/format.h>

namespace base {
namespace {

/// A single float is written with the digits that it has, not with those of the double that it widens to.
Json WriteFloat(Value value) {
    const float* single = value.As<float>();
    if (!single || !std::isfinite(*single)) return JsonNumber(value.type->getFloat(value.address));
    // 0.1f widened to double would be written as 0.10000000149011612. Its shortest text is "0.1",
    // which parses to the double that prints the same way.
    return JsonNumber(base::ParseJson(fmt::to_string(*single)).get<double>());
}

std::string WriteKey(Value key) {
    const Json json = WriteJson(key);
    // JSON object names must be text, so an integer key 7 becomes "7". `ReadMap` parses it back.
    return json.is_string() ? json.get<std::string>() : json.dump();
}

Json WriteRecord(Value record) {
    Json json = Json::object();
    for (const FieldInfo& field : record.type->fields) {
        if (!field.attributes.Has<NotSerialized>()) json[field.name] = WriteJson(record.Field(field));
    }
    return json;
}

Json WriteContainer(Value container) {
    const TypeInfo& type = *container.type;
    // Optionals and owners start as null and stay so when `forEach` visits nothing. An empty list
    // or map is still written as [] or {}.
    Json json = type.kind == TypeKind::List ? Json::array() : type.kind == TypeKind::Map ? Json::object() : Json();
    type.forEach(container.address, [&](const void* key, void* address) {
        Json element = WriteJson({&type.elementType(), address});
        // Only maps pass a key to the visitor.
        if (key) {
            json[WriteKey({&type.keyType(), const_cast<void*>(key)})] = std::move(element);
        } else if (type.kind == TypeKind::List) {
            json.push_back(std::move(element));
        } else {
            // An optional or owner has at most one element, which is written bare, without a
            // wrapper.
            json = std::move(element);
        }
    });
    return json;
}

void Expect(bool fits, std::string_view expected, const Json& json) {
    if (!fits) throw FormatError("expected {}, not {}", expected, json.type_name());
}

void ReadRecord(Value record, const Json& json) {
    Expect(json.is_object(), "an object", json);
    for (const auto& [key, entry] : json.items()) {
        const FieldInfo* field = record.type->FindField(key);
        if (!field || field->attributes.Has<NotSerialized>()) continue;
        try {
            ReadJson(record.Field(*field), entry);
        } catch (const FormatError& error) {
            // Nested records add their names from the inside out, so a bad `x` inside `size` reads
            // "size: x: expected a number, not string".
            throw FormatError("{}: {}", key, error.what());
        }
    }
}

void ReadInteger(Value value, const Json& json) {
    Expect(json.is_number(), "a number", json);
    // Goes through text so that the type's `parse` does the range check. A fraction is first cut
    // toward zero, because `parse` takes whole numbers only.
    const std::string whole = json.is_number_float() ? JsonNumber(std::trunc(json.get<double>())).dump() : json.dump();
    if (value.type->kind == TypeKind::Integer) return value.type->parse(value.address, whole);

    // An enumeration's own `parse` expects a name, so its number is parsed as an int instead.
    int number = 0;
    TypeOf<int>().parse(&number, whole);
    value.type->setInteger(value.address, number);
}

void ReadMap(Value map, const Json& json) {
    Expect(json.is_object(), "an object", json);
    // One key object serves all entries. `ReadJson` overwrites it each time and `emplace` copies
    // it into the map.
    const OwnedValue key = map.type->keyType().Create();
    for (const auto& [text, entry] : json.items()) {
        // Text keys are taken as they stand, so "7" stays text. Other keys are parsed as JSON,
        // undoing `WriteKey`.
        ReadJson(key, key.type->kind == TypeKind::Text ? Json(text) : base::TryParseJson(text));
        ReadJson({&map.type->elementType(), map.type->emplace(map.address, key.address)}, entry);
    }
}

void ReadElement(Value container, const Json& json) {
    void* element = container.type->emplace(container.address, nullptr);
    // An owner gives null when its target type cannot be default-constructed, as with an abstract
    // class.
    if (!element) throw FormatError("a {} cannot be made", container.type->elementType().name);
    ReadJson({&container.type->elementType(), element}, json);
}

}  // namespace

Json WriteJson(Value value) {
    switch (value.type->kind) {
        case TypeKind::Bool: return *value.As<bool>();
        case TypeKind::Integer:
        case TypeKind::Enum: return value.type->getInteger(value.address);
        case TypeKind::Float: return WriteFloat(value);
        case TypeKind::Text: return *value.As<std::string>();
        case TypeKind::Record: return WriteRecord(value);
        case TypeKind::Reference: return nullptr;
        default: return WriteContainer(value);
    }
}

void ReadJson(Value value, const Json& json) {
    const TypeInfo& type = *value.type;
    // Must come before `clear`, which references have too: reading would otherwise empty a
    // reference that JSON cannot restore.
    if (type.kind == TypeKind::Reference) return;
    // Emptying first makes null mean "empty" for containers, and makes an owner get a new target
    // instead of overwriting one that others may share. Plain values and records have no `clear`,
    // so null leaves them alone.
    if (type.clear) type.clear(value.address);
    if (json.is_null()) return;

    switch (type.kind) {
        case TypeKind::Bool:
            Expect(json.is_boolean(), "true or false", json);
            return type.setInteger(value.address, json.get<bool>());
        case TypeKind::Integer:
        case TypeKind::Enum: return ReadInteger(value, json);
        case TypeKind::Float:
            Expect(json.is_number(), "a number", json);
            return type.setFloat(value.address, json.get<double>());
        case TypeKind::Text:
            Expect(json.is_string(), "text", json);
            return type.parse(value.address, json.get_ref<const std::string&>());
        case TypeKind::Record: return ReadRecord(value, json);
        case TypeKind::Map: return ReadMap(value, json);
        case TypeKind::List:
            Expect(json.is_array(), "an array", json);
            for (const Json& element : json) ReadElement(value, element);
            return;
        // Optionals and owners: the JSON is the element itself.
        default: return ReadElement(value, json);
    }
}

}  // namespace base
