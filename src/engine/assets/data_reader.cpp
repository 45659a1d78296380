/*
 * Fills values by walking their type description and the data side by side. `Read` picks a reader
 * by the kind of the type, and the readers for records, lists, maps and owners call `Read` again
 * for their parts, so the recursion follows the nesting of the data. Plain values end in the
 * `parse` function of their type. References and wired calls end in `FindObject`, which asks the
 * finder given to the constructor. Each level runs inside `Blame`, which leaves an error that
 * already has a place alone, so the message shows the innermost node that failed.
 */
#include "engine/assets/data_reader.h"

#include "base/reflection/type_builder.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {
namespace {

using base::TypeInfo;
using base::TypeKind;
using base::Value;

// Lists the names for error messages, such as "x, y, z".
std::string FieldNames(const TypeInfo& type) {
    std::string names;
    for (const base::FieldInfo& field : type.fields) names += (names.empty() ? "" : ", ") + field.name;
    return names.empty() ? "none" : names;
}

/// The type that a node `{TypeName: {...}}` names, when it has that form. A field of `expected` is never a type name.
const TypeInfo* NamedType(const DataNode& node, const TypeInfo* expected) {
    // If the expected type has a field `radius`, then `{radius: 2}` sets that field even when a
    // type of that name exists. An unknown name gives null just like a node of another form.
    if (!node.isMap() || node.children.size() != 1) return nullptr;
    const std::string& name = node.children[0].key;
    return expected && expected->FindField(name) ? nullptr : base::TypeRegistry::Find(name);
}

// Must follow the reading of the fields, so that `OnLoaded` sees them filled. Null and objects
// that are not assets pass through untouched.
void FinishAsset(base::Object* object) {
    if (auto* asset = dynamic_cast<Asset*>(object)) asset->OnLoaded();
}

/// Points a reference at the object itself or at its first component that fits.
bool PointAt(Value reference, SceneObject& object, const TypeInfo* chosenType) {
    // A chosen type skips the object itself and looks at its components only. `setTarget` gives
    // false for a target that does not fit, and the search goes on with the next component.
    if (!chosenType && reference.type->setTarget(reference.address, &object)) return true;
    return std::ranges::any_of(object.GetComponents<Component>(), [&](const base::Ref<Component>& component) {
        return (!chosenType || (chosenType->fromObject && chosenType->fromObject(component.get()))) &&
               reference.type->setTarget(reference.address, component.get());
    });
}

}  // namespace

void DataReader::Read(Value value, const DataNode& node) const {
    const TypeInfo& type = *value.type;
    node.Blame([&] {
        // A type that cannot be cleared goes on to its reader, which decides what null means
        // there.
        if (node.isNull() && type.clear) return type.clear(value.address);
        switch (type.kind) {
            case TypeKind::Record: return ReadRecord(value, node);
            case TypeKind::List: return ReadList(value, node);
            case TypeKind::Map: return ReadMap(value, node);
            // The content is created first and then read from the same node, because an optional
            // has no written form of its own.
            case TypeKind::Optional: return Read({&type.elementType(), type.emplace(value.address, nullptr)}, node);
            case TypeKind::Reference: return ReadReference(value, node);
            case TypeKind::Owner: return ReadOwner(value, node);
            // A list or a map cannot be parsed as a plain value; `AsText` rejects it.
            default: return type.parse(value.address, node.AsText());
        }
    });
}

void DataReader::ReadField(Value record, const DataNode& entry) const {
    const Value field = record.Field(entry.key);
    // A misspelt key ends here instead of being ignored, and the message lists the fields that
    // exist.
    if (!field) {
        entry.Fail(
            fmt::format("{} has no field '{}' (it has: {})", record.type->name, entry.key, FieldNames(*record.type)));
    }
    Read(field, entry);
}

std::shared_ptr<base::Object> DataReader::ReadTypedObject(const DataNode& node) const {
    if (!node.isMap() || node.children.size() != 1) node.Fail("expected one key, the name of a type");
    const DataNode& fields = node.children[0];
    return fields.Blame([&] {
        // No expected type is given, since no surrounding field could claim the key.
        const TypeInfo* type = NamedType(node, nullptr);
        if (!type || !type->createObject)
            fields.Fail(fmt::format("there is no type '{}' that can be made", fields.key));
        // Made through `Create`, so that an asset can share itself.
        const base::OwnedValue made = type->Create();
        Read(made, fields);
        // Shares ownership with the storage while pointing at its `Object` part, which may have
        // another address.
        std::shared_ptr<base::Object> object(made.storage, type->toObject(made.address));
        FinishAsset(object.get());
        return object;
    });
}

void DataReader::ReadRecord(Value record, const DataNode& node) const {
    const TypeInfo& type = *record.type;
    // A custom reader comes first and sees null nodes too. If there is none, or it gives false, a
    // null node leaves the record as it is.
    const auto* custom = type.attributes.Find<CustomData>();
    if ((custom && custom->read(record.address, node, *this)) || node.isNull()) return;

    if (auto* call = record.As<WiredCall>()) return ReadWiredCall(*call, node);
    if (auto* rotation = record.As<base::Quat>()) {
        // The angles are read as a vector and then converted, so the quaternion's own components
        // are never written in data.
        if (!node.isList()) node.Fail("expected three angles in degrees");
        base::Vec3 degrees;
        Read(base::ValueAt(degrees), node);
        *rotation = base::FromEuler(degrees);
    } else if (node.isMap()) {
        for (const DataNode& entry : node.children) ReadField(record, entry);
    } else if (node.isScalar()) {
        // One text can fill a whole record only if its type knows how to parse it.
        if (!type.parse) node.Fail(fmt::format("expected the fields of {}, not '{}'", type.name, node.text));
        type.parse(record.address, node.text);
    } else if (!type.fields.empty() && type.fields[0].type().kind == TypeKind::List) {
        // A record that begins with a list takes all items for that list: `[a, b, c]` gives its
        // first field three items, not its first three fields one each.
        Read(record.Field(type.fields[0]), node);
    } else {
        // Only lists get this far. Their values go to the fields by position, so `[1, 2]` sets the
        // first two of three fields and leaves the third alone. The check keeps the index below
        // within the fields.
        if (node.children.size() > type.fields.size()) {
            node.Fail(fmt::format("too many values for {} (it has: {})", type.name, FieldNames(type)));
        }
        for (size_t i = 0; i < node.children.size(); ++i) Read(record.Field(type.fields[i]), node.children[i]);
    }
}

void DataReader::ReadList(Value list, const DataNode& node) const {
    if (!node.isList()) node.Fail("expected a list");
    // An override replaces the whole list; it does not append. Each item is filled before the next
    // is added, so no element address is kept across an insertion.
    list.type->clear(list.address);
    for (const DataNode& item : node.children) {
        Read({&list.type->elementType(), list.type->emplace(list.address, nullptr)}, item);
    }
}

void DataReader::ReadMap(Value map, const DataNode& node) const {
    if (!node.isMap()) node.Fail("expected a map");
    // One key value serves all entries, parsed anew for each. Unlike `ReadList`, nothing is
    // cleared, so entries from an earlier node remain.
    const base::OwnedValue key = map.type->keyType().Create();
    for (const DataNode& entry : node.children) {
        entry.Blame([&] { key.type->parse(key.address, entry.key); });
        Read({&map.type->elementType(), map.type->emplace(map.address, key.address)}, entry);
    }
}

// Takes `{template: path}`, a path, or a path with a type: `Lamp/Bulb:Light` looks below
// `Lamp/Bulb` for a component that is a `Light`.
void DataReader::ReadReference(Value reference, const DataNode& node) const {
    SceneObject* object = nullptr;
    const TypeInfo* chosenType = nullptr;
    if (node.isMap()) {
        if (node.children.size() != 1 || !node.Find("template")) node.Fail("expected a path or {template: path}");
        object = Assets::LoadTemplate(node.children[0].AsText()).get();
    } else {
        const std::string_view text = node.AsText();
        const size_t colon = text.find(':');
        // Without a colon `substr` takes the whole text.
        object = &FindObject(text.substr(0, colon), node);
        if (colon != std::string_view::npos) {
            chosenType = base::TypeRegistry::Find(text.substr(colon + 1));
            if (!chosenType) node.Fail(fmt::format("there is no type '{}'", text.substr(colon + 1)));
        }
    }
    if (!PointAt(reference, *object, chosenType)) {
        node.Fail(fmt::format("{} has no {}", object->name(),
                              (chosenType ? *chosenType : reference.type->elementType()).name));
    }
}

// First tries to replace what is owned, by a named asset or by a new object of a named type. Any
// other data is read into the element in place, which keeps the fields that the data leaves out.
void DataReader::ReadOwner(Value owner, const DataNode& node) const {
    const TypeInfo& type = *owner.type;
    const TypeInfo& expected = type.elementType();
    if (type.setOwned) {
        std::shared_ptr<base::Object> object;
        if (node.isScalar()) {
            object = Assets::TryLoad(node.text);
            // A missing asset is no error yet if the expected type can parse text: the scalar is
            // then read as a value further down.
            if (!object && !expected.parse) node.Fail(fmt::format("there is no asset '{}'", node.text));
        } else if (NamedType(node, &expected)) {
            object = ReadTypedObject(node);
        }
        if (object) {
            // Refused when the object is not of the expected type.
            if (type.setOwned(owner.address, object)) return;
            node.Fail(fmt::format("expected a {}, not {}", expected.name, object->DebugName()));
        }
    }

    // An override must not write into an asset that others use: it gets a copy.
    if (auto* shared = dynamic_cast<Asset*>(type.getTarget(owner.address)); shared && !shared->path().empty()) {
        type.setOwned(owner.address, Assets::Copy(base::Shared<Asset>(shared->shared_from_this())));
    }
    void* element = type.emplace(owner.address, nullptr);
    // Nothing could be created to read into, so the data has to name a type.
    if (!element) node.Fail(fmt::format("expected the name of a type of {}", expected.name));
    base::Object* object = type.getTarget(owner.address);
    // The owned object may be of a derived type. Reading it by its real type makes the fields of
    // that type reachable, where the expected type would reject them.
    Read(object && typeid(*object) != *expected.id ? base::ValueOf(*object) : Value{&expected, element}, node);
    FinishAsset(object);
}

void DataReader::ReadWiredCall(WiredCall& call, const DataNode& node) const {
    std::string_view text = node.AsText();
    std::optional<std::string> argument;
    if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        // For `Door.Open(fast)` the argument is `fast` and `Door.Open` remains. Empty parentheses
        // give an empty argument, which differs from having none.
        argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    // The argument is already cut off, so a dot in `Lamp.Dim(0.5)` does no harm. Taking the last
    // dot lets object names contain dots.
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) node.Fail(fmt::format("expected Path.Method, not '{}'", node.text));
    // `.Open` has nothing before the dot and means the object that holds the call.
    SceneObject& target = FindObject(dot == 0 ? "." : text.substr(0, dot), node);
    call = WiredCall::Bind(target, std::string(text.substr(dot + 1)), std::move(argument));
}

// Never yields null: a missing finder and an unknown path both throw, so callers use the result
// unchecked.
SceneObject& DataReader::FindObject(std::string_view path, const DataNode& node) const {
    if (!_findObject) node.Fail(fmt::format("'{}' names an object, but only {{template: path}} can stand here", path));
    SceneObject* object = _findObject(path);
    if (!object) node.Fail(fmt::format("there is no object '{}'", path));
    return *object;
}

}  // namespace engine
