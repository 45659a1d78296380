/*
 * Applies a property tree to live values through reflection. `Update` chooses by kind between
 * list, map and record, and each of these supplies a function that turns a key into a `Place`.
 * `WriteEntries` calls it and writes the entry, where a subtree leads back into `Update` and a
 * text goes to the deserializer. Errors are caught for each entry, so one that fails is logged and
 * the others still go in.
 */
#include "service_layer/config/update_contents.h"

#include <vector>

#include "base/json.h"
#include "base/text/number_text.h"
#include "base/text/strings.h"
#include "service_layer/config/config_node.h"
#include "service_layer/json/json_deserializer.h"
#include "service_layer/json/json_tools.h"
#include "service_layer/log/log.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel {
namespace {

using base::TypeKind;
using base::Value;

/// One number in a patch must not be able to use up the memory.
constexpr size_t MAX_LIST_LENGTH = 10'000;

/// Where the entry under a key goes. An empty value skips the entry.
struct Place {
    Value value;
    // Set from an attribute of the field that holds the list, since the list value itself does not
    // carry it. Only `UpdateList` reads it.
    bool isFixedLength = false;
};

// Declared ahead because `WriteTree` and `Update` reach each other recursively.
void Update(Place place, const PropertyTree& patch);

/// What a holder holds, as its most derived type, or the value itself. Empty for an empty holder.
Value Unwrap(Value value) {
    if (value.type->kind != TypeKind::Owner && value.type->kind != TypeKind::Optional) return value;
    Value content;
    // A holder has at most one element, so this runs once, or not at all for an empty holder, and
    // `content` then stays empty.
    value.type->forEach(value.address, [&](const void*, void* held) { content = {&value.type->elementType(), held}; });
    base::Object* object = ReflectionUtility::ToObject(content);
    // If a holder of a base type contains a derived object, the value is rebuilt with the derived
    // type, so that the fields of that type can be found too.
    return object && typeid(*object) != *content.type->id ? base::ValueOf(*object) : content;
}

void WriteTree(Place place, const base::Shared<PropertyTree>& patch) {
    // An object that is already there is changed in place and keeps its identity. Only an empty
    // holder is passed on to be filled by the deserializer.
    if (const Value content = Unwrap(place.value)) return Update({content, place.isFixedLength}, *patch);
    JsonDeserializer::Read(place.value, patch);
}

void WriteText(Value target, const std::string& key, const PropertyTree::Property& property) {
    // Undoing a patch sets what it had added to null, also where that is a number or an enumerator.
    if (base::EqualsIgnoreCase(property.Value(), JsonProperty::NULL_TEXT)) return JsonDeserializer::Clear(target);
    JsonDeserializer::GetSerializedValue(target, key, property);
}

void WriteEntries(const PropertyTree& patch, const std::function<Place(const std::string&)>& placeFor) {
    const auto write = [&](const std::string& key, const auto& writeInto) {
        try {
            // `placeFor` runs inside the try, so a key it rejects by throwing is logged like a
            // failed write. Each place is used before the next one is looked up, so it need not
            // outlive a later change of the container.
            if (const Place place = placeFor(key); place.value) writeInto(place);
        } catch (const base::Error& error) {
            Log::ErrorFormat("Could not update `{0}`: {1}", key, error.what());
        }
    };
    for (const auto& entry : patch.PropertyTrees()) {
        write(entry.first, [&](Place place) { WriteTree(place, entry.second); });
    }
    for (const auto& entry : patch.Properties()) {
        write(entry.first, [&](Place place) { WriteText(place.value, entry.first, *entry.second); });
    }
}

// The addresses point into the list, so they must be collected again after it has grown.
std::vector<Value> ElementsOf(Value list) {
    std::vector<Value> elements;
    list.type->forEach(list.address, [&](const void*, void* element) {
        elements.push_back({&list.type->elementType(), element});
    });
    return elements;
}

size_t IndexOf(const std::string& key) {
    const auto index = base::TryParse<size_t>(key);
    // "9999" is accepted; "10000" and "x" both throw.
    if (index && *index < MAX_LIST_LENGTH) return *index;
    throw base::FormatError("Expected an index below {}, but found '{}'", MAX_LIST_LENGTH, key);
}

void UpdateList(Place list, const PropertyTree& patch) {
    size_t neededLength = 0;
    // Every key is parsed before anything is written, so a single bad index rejects the patch for
    // the whole list.
    for (const auto& entry : patch.PropertyTrees()) neededLength = std::max(neededLength, IndexOf(entry.first) + 1);
    for (const auto& entry : patch.Properties()) neededLength = std::max(neededLength, IndexOf(entry.first) + 1);

    size_t length = ElementsOf(list.value).size();
    // One index past the end of a fixed-length list also holds back the entries that would have
    // fitted.
    if (neededLength > length && list.isFixedLength) {
        return Log::Error(
            "Dynamic expansion of arrays is not supported through reflection. Array will not be updated!");
    }
    // With two elements and a patch for "4", the needed length is 5 and three elements are added.
    // A patch for "0" alone needs 1 and adds none.
    for (; length < neededLength; ++length) list.value.type->emplace(list.value.address, nullptr);

    const std::vector<Value> elements = ElementsOf(list.value);
    // In range for each key, because the needed length was taken from the same keys.
    WriteEntries(patch, [&](const std::string& key) { return Place{elements[IndexOf(key)]}; });
}

void UpdateMap(Value map, const PropertyTree& patch) {
    const base::TypeInfo& keyType = map.type->keyType();
    if (keyType.kind == TypeKind::Record || keyType.elementType) {
        return Log::ErrorFormat(
            "Can't update contents in dictionary of type <{0}>. The key needs to be a string, enum, or a primitive",
            map.type->fullName);
    }
    WriteEntries(patch, [&](const std::string& text) {
        const base::OwnedValue key = keyType.Create();
        // The text is parsed before the map is touched, so an invalid key adds no entry.
        if (!JsonDeserializer::TryParseValueType(key, text)) throw base::FormatError("Expected a {}", keyType.name);
        return Place{{&map.type->elementType(), map.type->emplace(map.address, key.address)}};
    });
}

void UpdateFields(Value record, const PropertyTree& patch) {
    // A patch that has this key writes no fields at all.
    if (patch.ContainsPropertyKey(JsonTools::INSTANCE_TYPE_KEY)) return;
    WriteEntries(patch, [&](const std::string& key) {
        const base::FieldInfo* field = record.type->FindField(key);
        // The field's own name is tried first, then the key it has in JSON.
        if (!field) field = JsonTools::GetFieldForKey(*record.type, key);
        if (field) return Place{record.Field(*field), field->attributes.Has<FixedLengthAttribute>()};
        Log::ErrorFormat("Could not find field `{0}` for object of type <{1}>", key, record.type->fullName);
        // The empty place skips the entry without throwing, so it is not logged a second time.
        return Place();
    });
}

void UpdateUntyped(Value untyped, const PropertyTree& patch) {
    base::Json& json = *untyped.As<base::Json>();
    // A null or plain value is replaced by an empty array or object, as the patch's layout tells.
    // An existing array or object keeps its kind, whatever the layout.
    if (!json.is_structured()) json = patch.HasSequentialLayout() ? base::Json::array() : base::Json::object();
    WriteEntries(patch, [&](const std::string& key) {
        return Place{{untyped.type, json.is_array() ? &json[IndexOf(key)] : &json[key]}};
    });
}

void UpdateRecord(Value record, const PropertyTree& patch) {
    // Has to come before the field lookup: the entries of a JSON value are not reflected fields.
    if (record.As<base::Json>()) return UpdateUntyped(record, patch);
    base::Object* object = ReflectionUtility::ToObject(record);
    // A tree in a node is part of the configuration itself, and has been merged with it.
    if (dynamic_cast<PropertyTree*>(object)) return;
    const auto* controller = dynamic_cast<IExternalUpdateController*>(object);
    // Asked before any field is written; a refusal also leaves out everything below this object.
    if (controller && !controller->WantsExternalUpdates()) return;

    UpdateFields(record, patch);
    // Comes after the fields, so the object sees its new state. Objects inside it that were
    // updated have been notified by then.
    if (auto* notifier = dynamic_cast<IExternalUpdateNotifier*>(object)) notifier->NotifyUpdatedExternally();
}

void Update(Place place, const PropertyTree& patch) {
    if (place.value.type->kind == TypeKind::List) UpdateList(place, patch);
    if (place.value.type->kind == TypeKind::Map) UpdateMap(place.value, patch);
    if (place.value.type->kind == TypeKind::Record) UpdateRecord(place.value, patch);
}

}  // namespace

void UpdateContents(Value target, const PropertyTree& patch) {
    try {
        // Holders are opened only further down, in `WriteTree`, so the target must itself be a
        // list, map or record to be changed. The catch is for errors raised outside the entries,
        // such as a bad index when the target is a list.
        if (target) Update({target}, patch);
    } catch (const base::FormatError& error) {
        Log::ErrorFormat("Could not update a {0}: {1}", target.type->name, error.what());
    }
}

}  // namespace Tessel
