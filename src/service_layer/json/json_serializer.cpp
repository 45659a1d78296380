/*
 * Turns a described value into compact JSON by recursion. `Write` picks a writer by the kind of
 * the value, and the writers for lists, maps, holders and records call `Write` again for what they
 * contain. The attributes of a field travel down as a `Placement`, which holders hand on to the
 * value they hold, while lists and maps start afresh for their elements. `ObjectValueToString`
 * supplies the text of plain values, map keys and dates without quotes, and the writers add them.
 */
#include "service_layer/json/json_serializer.h"

#include <algorithm>

#include "base/date_time.h"
#include "base/json.h"
#include "base/reflection/type_registry.h"
#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "service_layer/json/json_attributes.h"
#include "service_layer/json/json_parser.h"
#include "service_layer/json/json_tools.h"
#include "service_layer/log/log.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel {
namespace {

using base::TypeKind;
using base::Value;

/// What the place where a value is stored asks of it.
struct Placement {
    // Puts a plain value in quotes, so that 5 becomes `"5"` and an enumerator is written by its
    // name.
    bool asString = false;
    // Makes a record start with an entry that names its type.
    bool namesType = false;
};

std::string Write(Value value, Placement placement = {});

std::string WritePlain(Value value, Placement placement) {
    const bool asString = placement.asString || value.type->attributes.Has<SerializeToJsonAsStringAttribute>();
    if (asString || value.type->kind == TypeKind::Text) {
        return JsonTools::Quote(JsonSerializer::ObjectValueToString(value));
    }
    // Without quotes an enumerator is written as its number, since a bare name is not valid JSON.
    if (value.type->kind == TypeKind::Enum) return std::to_string(value.type->getInteger(value.address));
    return JsonSerializer::ObjectValueToString(value);
}

std::string WriteList(Value list) {
    std::vector<std::string> elements;
    list.type->forEach(list.address, [&](const void*, void* element) {
        elements.push_back(Write({&list.type->elementType(), element}));
    });
    return '[' + base::Join(elements, ",") + ']';
}

std::string WriteMap(Value map) {
    const base::TypeInfo& keyType = map.type->keyType();
    // Keys need a plain text form, which also rules out dates, as they are records. An unsuitable
    // key type turns the whole map into null, and the rest of the document is still written.
    if (keyType.kind == TypeKind::Record || keyType.elementType) {
        Log::ErrorFormat("Type {0} can't be used as a key in serialized dictionary!", keyType.name);
        return JsonProperty::NULL_TEXT;
    }
    std::vector<std::string> entries;
    map.type->forEach(map.address, [&](const void* key, void* element) {
        const std::string keyText = JsonSerializer::ObjectValueToString({&keyType, const_cast<void*>(key)});
        entries.push_back(JsonTools::Quote(keyText) + ':' + Write({&map.type->elementType(), element}));
    });
    return '{' + base::Join(entries, ",") + '}';
}

std::string WriteHolder(Value holder, Placement placement) {
    const base::TypeInfo& declared = holder.type->elementType();
    // An abstract type cannot be created, so a reader needs the name of the concrete one.
    placement.namesType |= declared.isAbstract || declared.isInterface;
    std::string text = JsonProperty::NULL_TEXT;
    holder.type->forEach(holder.address, [&](const void*, void* held) { text = Write({&declared, held}, placement); });
    return text;
}

std::string WriteFields(Value record, bool namesType) {
    std::vector<std::string> entries;
    if (namesType || record.type->attributes.Has<EncodeInstanceTypeToJsonAttribute>()) {
        entries.push_back(JsonTools::Quote(JsonTools::INSTANCE_TYPE_KEY) + ':' +
                          JsonTools::Quote(ReflectionUtility::AssemblyQualifiedName(*record.type)));
    }
    for (const base::FieldInfo* field : JsonTools::GetSerializableFields(*record.type)) {
        const Placement placement{.asString = field->attributes.Has<SerializeToJsonAsStringAttribute>(),
                                  .namesType = field->attributes.Has<EncodeInstanceTypeToJsonAttribute>()};
        entries.push_back(JsonTools::Quote(JsonTools::KeyOf(*field)) + ':' + Write(record.Field(*field), placement));
    }
    return '{' + base::Join(entries, ",") + '}';
}

std::string WriteRecord(Value record, Placement placement) {
    // The special forms come first: a date is a record too, and would otherwise be written field
    // by field.
    if (record.As<base::DateTime>() || record.As<base::TimeSpan>()) {
        return JsonTools::Quote(JsonSerializer::ObjectValueToString(record));
    }
    if (const auto* untyped = record.As<base::Json>()) return base::ToText(*untyped);

    base::Object* object = ReflectionUtility::ToObject(record);
    // Trees and custom forms return before `namesType` is looked at, so they get no type entry
    // from here.
    if (const auto* tree = dynamic_cast<const PropertyTree*>(object)) return JsonParser::GetJsonFromPropertyTree(*tree);
    if (const auto* custom = dynamic_cast<const ICustomJsonSerialization*>(object)) {
        return JsonParser::GetJsonFromPropertyTree(*custom->Serialize());
    }
    // A holder declared for a base may own a derived object. The runtime type then replaces the
    // declared one, so that the derived fields are written too.
    const bool isDerived = object && typeid(*object) != *record.type->id;
    return WriteFields(isDerived ? base::ValueOf(*object) : record, placement.namesType);
}

std::string Write(Value value, Placement placement) {
    if (!value) return JsonProperty::NULL_TEXT;
    switch (value.type->kind) {
        case TypeKind::List: return WriteList(value);
        case TypeKind::Map: return WriteMap(value);
        case TypeKind::Optional:
        case TypeKind::Owner: return WriteHolder(value, placement);
        // References are not followed, so objects that refer to each other this way cannot cause
        // endless recursion.
        case TypeKind::Reference: return JsonProperty::NULL_TEXT;
        case TypeKind::Record: return WriteRecord(value, placement);
        default: return WritePlain(value, placement);
    }
}

}  // namespace

std::string JsonSerializer::Serialize(Value value, std::string_view key) {
    if (key.empty()) return Write(value);
    // A key that contains a quote is used as it stands, so both `a` and `"a"` start the entry with
    // `"a":`.
    return (base::Contains(key, "\"") ? std::string(key) : JsonTools::Quote(key)) + ':' + Write(value);
}

std::string JsonSerializer::ObjectValueToString(Value value) {
    if (!value) return JsonProperty::NULL_TEXT;
    if (const auto* text = value.As<std::string>()) return *text;
    if (const auto* flag = value.As<bool>()) return *flag ? "true" : "false";
    if (const auto* number = value.As<float>()) return base::ShortestText(*number);
    if (const auto* number = value.As<double>()) return base::ShortestText(*number);
    if (const auto* date = value.As<base::DateTime>()) return date->Format(base::DateTime::SORTABLE_PATTERN);
    if (const auto* span = value.As<base::TimeSpan>()) return span->ToString();

    const base::TypeInfo& type = *value.type;
    if (!type.getInteger) throw base::Error("A {} has no text form", type.fullName);
    const int64_t number = type.getInteger(value.address);
    // When several enumerators share the number, the first one listed gives the name. A number
    // without an enumerator is written as digits.
    const auto named = std::ranges::find(type.enumEntries, number, &base::EnumEntry::value);
    if (named != type.enumEntries.end()) return std::string(named->name);
    // The number is held in signed 64 bits, so the largest unsigned value arrives as -1 and is
    // cast back to 18446744073709551615.
    return type.isSigned ? std::to_string(number) : std::to_string(static_cast<uint64_t>(number));
}

}  // namespace Tessel
