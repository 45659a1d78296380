/*
 * Builds described values from a property tree. `DeserializeFromPropertyTree` creates the
 * instance, and `Read` clears it and picks a reader by the kind of its type. The readers come back
 * to `Read` for nested trees, while plain values pass through `GetSerializedValue` to
 * `TryParseValueType`. Two kinds of failure are kept apart: a structural misfit throws
 * `base::FormatError`, whereas an unreadable number, bool or date is logged and leaves a default
 * value, and reading goes on.
 */
#include "service_layer/json/json_deserializer.h"

#include <algorithm>
#include <climits>
#include <set>

#include "base/date_time.h"
#include "base/json.h"
#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/json/json_attributes.h"
#include "service_layer/json/json_serializer.h"
#include "service_layer/json/json_tools.h"
#include "service_layer/log/log.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel {
namespace {

using base::Shared;
using base::TypeInfo;
using base::TypeKind;
using base::Value;

// Overwrites the target even on failure: "abc" for a float stores 0 and returns false, so no
// earlier value survives a bad text.
template <class T>
bool Store(T* target, const std::optional<T>& parsed) {
    *target = parsed.value_or(T());
    return parsed.has_value();
}

// Gives the value widened to 64 bits, or nothing if the text is no number or does not fit the
// type.
std::optional<int64_t> ParseInteger(const TypeInfo& type, std::string_view text) {
    if (*type.id == typeid(char) || *type.id == typeid(char16_t)) {
        const std::u32string characters = base::DecodeUtf8(text);
        // A single character stands for itself, so "7" gives a char the value 55. Only longer
        // text, such as "65", is read as a number.
        if (characters.size() == 1) return characters.front();
    }
    // For a type of one byte, 56 bits are unused. Shifting the 64-bit maximum by that gives 127,
    // so the signed range is -128 to 127, and the unsigned limit below is 255.
    const size_t unusedBits = (sizeof(int64_t) - type.byteSize) * CHAR_BIT;
    if (type.isSigned) {
        const auto number = base::TryParse<int64_t>(text);
        const int64_t highest = INT64_MAX >> unusedBits;
        return number && *number <= highest && *number >= -highest - 1 ? number : std::nullopt;
    }
    const auto number = base::TryParse<uint64_t>(text);
    if (!number || *number > UINT64_MAX >> unusedBits) return std::nullopt;
    // An unsigned 64-bit value above `INT64_MAX` turns negative here but keeps its bits.
    return static_cast<int64_t>(*number);
}

// Tries a number first and takes it without looking for an enumerator of that value. A name must
// match exactly, and an unknown one throws, unlike unreadable text for an integer, which is only
// logged.
int ParseEnumerator(const TypeInfo& type, std::string_view text) {
    if (const auto number = base::TryParse<int>(text)) return *number;
    const auto named = std::ranges::find(type.enumEntries, text, &base::EnumEntry::name);
    if (named == type.enumEntries.end()) throw base::FormatError("'{}' is not a value of {}", text, type.fullName);
    return named->value;
}

/// The type that the tree asks for. Its text may come from a server, which must not get just any type made.
const TypeInfo& InstanceType(const TypeInfo& requested, const PropertyTree& tree) {
    const auto name = tree.GetProperty(JsonTools::INSTANCE_TYPE_KEY);
    const TypeInfo* named = name ? ReflectionUtility::GetTypeIncludingFormerNames(name->Value()) : nullptr;
    // Checked before an instance is created. A missing name, or one that leads to no type, falls
    // back to the requested type.
    if (named && !named->IsA(requested)) {
        throw base::FormatError("Expected a {}, but {} names {}", requested.fullName, JsonTools::INSTANCE_TYPE_KEY,
                                named->fullName);
    }
    return named ? *named : requested;
}

base::Json ReadUntyped(const PropertyTree& tree) {
    base::Json json = tree.HasSequentialLayout() ? base::Json::array() : base::Json::object();
    // An array ignores the key and appends. The reference has to be used at once, as a later
    // append may move the elements.
    const auto entry = [&](const std::string& key) -> base::Json& {
        return json.is_array() ? json.emplace_back() : json[key];
    };
    for (const auto& [key, property] : tree.Properties()) {
        JsonDeserializer::GetSerializedValue({&base::TypeOf<base::Json>(), &entry(key)}, key, *property);
    }
    for (const auto& [key, child] : tree.PropertyTrees()) entry(key) = ReadUntyped(*child);
    return json;
}

/// Reads the plain values and then the children, each into the place that `placeFor` gives for its key.
void ReadElements(const PropertyTree& tree, const std::function<Value(const std::string&)>& placeFor) {
    for (const auto& [key, property] : tree.Properties()) {
        JsonDeserializer::GetSerializedValue(placeFor(key), key, *property);
    }
    for (const auto& [key, child] : tree.PropertyTrees()) JsonDeserializer::Read(placeFor(key), child);
}

// Each element is added before its text is parsed, so an unreadable one keeps its place: "1", "x"
// and "3" read as integers give 1, 0 and 3.
void ReadList(Value list, const PropertyTree& tree) {
    ReadElements(tree, [&](const std::string&) -> Value {
        return {&list.type->elementType(), list.type->emplace(list.address, nullptr)};
    });
}

// Keys are parsed like any other plain value, so different texts can mean the same key.
void ReadMap(Value map, const PropertyTree& tree) {
    std::set<std::string> keys;
    ReadElements(tree, [&](const std::string& text) -> Value {
        const base::OwnedValue key = map.type->keyType().Create();
        JsonDeserializer::GetSerializedValue(key, text, JsonProperty(text));
        // Compares the parsed key written back as text, not the text found. For an enumerator A
        // with the value 1, "A" and "1" collide. So do two unreadable integer keys, since both
        // become 0.
        if (!keys.insert(JsonSerializer::ObjectValueToString(key)).second) {
            throw base::FormatError("The key '{}' repeats an earlier one", text);
        }
        return {&map.type->elementType(), map.type->emplace(map.address, key.address)};
    });
}

void ReadRecord(Value record, const PropertyTree& tree) {
    if (auto* untyped = record.As<base::Json>()) {
        *untyped = ReadUntyped(tree);
        return;
    }
    // For a null pointer both `dynamic_cast`s give null, so a record that is no `base::Object`
    // skips the two hooks.
    base::Object* object = ReflectionUtility::ToObject(record);
    // The object takes over the whole tree here; neither the field loops nor `OnDeserialization`
    // follow.
    if (auto* custom = dynamic_cast<ICustomJsonSerialization*>(object)) return custom->Deserialize(tree);

    for (const auto& [key, property] : tree.Properties()) {
        const base::FieldInfo* field = JsonTools::GetFieldForKey(*record.type, key);
        // Keys without a matching field are skipped silently.
        if (field) JsonDeserializer::ParseAndSetFieldValue(record.Field(*field), field->name, *property);
    }
    for (const auto& [key, child] : tree.PropertyTrees()) {
        const base::FieldInfo* field = JsonTools::GetFieldForKey(*record.type, key);
        if (field) JsonDeserializer::Read(record.Field(*field), child);
    }
    // Must stay last, so that the listener sees plain and nested fields filled.
    if (auto* listener = dynamic_cast<IDeserializationCallback*>(object)) listener->OnDeserialization();
}

/// The content of an optional or an owner, made when it is absent.
Value ContentOf(Value holder) {
    const Value content{&holder.type->elementType(), holder.type->emplace(holder.address, nullptr)};
    if (!content) throw base::FormatError("A {} cannot be made", content.type->fullName);
    return content;
}

void ReadOwner(Value owner, const Shared<PropertyTree>& tree) {
    // Without `setOwned` the content is made and filled in place, always as the declared element
    // type.
    if (!owner.type->setOwned) return JsonDeserializer::Read(ContentOf(owner), tree);
    // Goes through the public entry point, so the tree can name a derived class for the owned
    // object.
    const base::OwnedValue made = JsonDeserializer::DeserializeFromPropertyTree(&owner.type->elementType(), tree);
    if (!owner.type->setOwned(owner.address, ReflectionUtility::As<base::Object>(made))) {
        throw base::FormatError("A {} is no object that can be shared", made.type->fullName);
    }
}

/// For what has no text form of its own.
void ParseComposite(Value target, std::string_view text, JsonObjectType jsonObjectType) {
    using enum JsonObjectType;
    // The range test relies on `String` being the first and `Null` the last enumerator.
    if (jsonObjectType < String || jsonObjectType > Null) throw ArgumentError("jsonObjectType is out of range");
    if (jsonObjectType == Object || jsonObjectType == Array || jsonObjectType == Null) {
        return JsonDeserializer::Clear(target);
    }
    // Only an untyped value can take other plain text, and it keeps it as a string.
    auto* untyped = target.As<base::Json>();
    if (!untyped) throw base::FormatError("Expected an object or an array, but found '{}'", text);
    *untyped = text;
}

}  // namespace

base::OwnedValue JsonDeserializer::DeserializeFromPropertyTree(const TypeInfo* type, const Shared<PropertyTree>& tree) {
    if (!tree || !type) {
        Exceptions::Throw(ArgumentError(!tree ? "Property tree cannot be null (Parameter 'propertyTree')"
                                              : "Type cannot be null when deserializing object (Parameter 'type')"));
        // Covers the case that `Exceptions::Throw` returns: the caller then gets an empty value.
        return {};
    }
    // Hands out the given tree itself, not a copy; changes through the result show in the source.
    if (*type->id == typeid(PropertyTree)) return {{type, tree.get()}, tree};

    // An untyped value is left out, so that a type key in its tree stays ordinary data instead of
    // being checked against `base::Json`.
    const bool canBeDerived = type->kind == TypeKind::Record && *type->id != typeid(base::Json);
    base::OwnedValue value = (canBeDerived ? InstanceType(*type, *tree) : *type).Create();
    Read(value, tree);
    return value;
}

// Clears first, so that fields missing from the tree do not keep earlier content and lists do not
// grow on top of old elements.
void JsonDeserializer::Read(Value target, const Shared<PropertyTree>& tree) {
    Clear(target);
    switch (target.type->kind) {
        case TypeKind::Record: return ReadRecord(target, *tree);
        case TypeKind::List: return ReadList(target, *tree);
        case TypeKind::Map: return ReadMap(target, *tree);
        case TypeKind::Optional: return Read(ContentOf(target), tree);
        case TypeKind::Owner: return ReadOwner(target, tree);
        default: throw base::FormatError("Expected a plain {}, but found an object or an array", target.type->name);
    }
}

// Takes out null before parsing, since a number would log an error for it and a string would store
// its text. List and map elements go straight to `GetSerializedValue`.
void JsonDeserializer::ParseAndSetFieldValue(Value target, std::string_view name,
                                             const PropertyTree::Property& property) {
    if (property.Value() == JsonProperty::NULL_TEXT) return Clear(target);
    GetSerializedValue(target, name, property);
}

// Logs a failed parse and carries on with the default already stored. A `base::FormatError` from
// below still reaches the caller.
void JsonDeserializer::GetSerializedValue(Value target, std::string_view name, const PropertyTree::Property& property) {
    if (!TryParseValueType(target, property.Value(), JsonProperty::ObjectTypeOf(property))) {
        Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", name, property.Value());
    }
}

// Asks for exact types first, then for anything with `setInteger`, and last for composites. False
// means that the text was unreadable and a default was stored.
bool JsonDeserializer::TryParseValueType(Value target, std::string_view text, JsonObjectType jsonObjectType) {
    const TypeInfo& type = *target.type;
    if (auto* flag = target.As<bool>()) return Store(flag, base::TryParse<bool>(text));
    if (auto* number = target.As<float>()) return Store(number, base::TryParse<float>(text));
    if (auto* number = target.As<double>()) return Store(number, base::TryParse<double>(text));
    if (auto* string = target.As<std::string>()) return Store(string, std::optional<std::string>(text));
    if (auto* span = target.As<base::TimeSpan>()) return Store(span, base::TimeSpan::TryParse(text));
    if (auto* date = target.As<base::DateTime>()) {
        // The invariant culture keeps the reading of dates independent of the machine's regional
        // settings.
        return Store(date, base::DateTime::TryParse(text, base::Culture::Invariant()));
    }
    if (type.setInteger) {
        const auto number = type.kind == TypeKind::Enum ? ParseEnumerator(type, text) : ParseInteger(type, text);
        type.setInteger(target.address, number.value_or(0));
        return number.has_value();
    }
    // Unreadable text leaves an optional integer holding 0, not empty. Null passes on to
    // `ParseComposite`, which clears the optional.
    if (type.kind == TypeKind::Optional && jsonObjectType != JsonObjectType::Null) {
        return TryParseValueType(ContentOf(target), text, jsonObjectType);
    }
    ParseComposite(target, text, jsonObjectType);
    return true;
}

// Prefers the type's own `clear`, and otherwise assigns a newly created instance. That gives the
// default of the type, not the initializer that a field has in its class. A type with neither way
// is left unchanged.
void JsonDeserializer::Clear(Value target) {
    const TypeInfo& type = *target.type;
    if (type.clear) {
        type.clear(target.address);
    } else if (type.assign && type.create) {
        type.assign(target.address, type.Create().address);
    }
}

}  // namespace Tessel
