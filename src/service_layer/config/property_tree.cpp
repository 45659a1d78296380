/*
 * Holds named values and child trees, and resolves keys such as "a/b" through them. Fetching an
 * entry tries the whole key as a name first, then cuts off the first part and repeats the search
 * in the child of that name. Adding and removing work on one tree's own maps and raise its change
 * event. A merge writes to the maps directly instead, and raises that event once at its end.
 */
#include "service_layer/config/property_tree.h"

#include <vector>

#include "base/reflection/type_builder.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/json/json_property.h"
#include "service_layer/log/log.h"

namespace Tessel {
namespace {

using base::Shared;
using Property = PropertyTree::Property;

bool IsGiven(std::string_view key) {
    // Callers must still test the result: should `Throw` return, the false makes them stop before
    // they touch a map.
    if (key.empty()) Exceptions::Throw(ArgumentError("Value cannot be null. (Parameter 'key')"));
    return !key.empty();
}

bool IsPath(std::string_view key) { return key.find(PropertyTree::SEPARATOR) != std::string_view::npos; }

// Throws directly instead of through `Exceptions::Throw`, because the callers are declared
// `[[noreturn]]` and control must not come back to them.
[[noreturn]] void RefuseContainers() {
    throw NotSupportedError("Containers are no longer supported. Use the operations on property trees.");
}

}  // namespace

void PropertyTree::Describe(base::TypeBuilder<PropertyTree>& type) {
    type.FormerName("Tessel.Data.Container").FormerName("Tessel.Data.PropertyTree");
}

// With "a/b/c" and a child "a", this returns that child and leaves "b/c" in `key`. On null the key
// is unchanged, so callers can still use or log it. The pointer is borrowed from the map and owns
// nothing.
PropertyTree* PropertyTree::Descend(std::string_view& key) const {
    const size_t end = key.find(SEPARATOR);
    const Shared<PropertyTree>* child = IsPath(key) ? PropertyTrees().Find(key.substr(0, end)) : nullptr;
    if (!child) return nullptr;
    key.remove_prefix(end + 1);
    return child->get();
}

// The member pointer picks the map in which the last part of the key is looked up; the steps on
// the way go through the child trees.
template <class Map>
bool PropertyTree::ContainsAtPath(Map Entries::*map, std::string_view key) const {
    const Map& entries = *_entries.*map;
    if (entries.empty()) return false;
    if (!IsPath(key)) return entries.contains(key);
    const PropertyTree* child = Descend(key);
    return child && child->ContainsAtPath(map, key);
}

bool PropertyTree::ContainsKey(std::string_view key) const {
    return IsGiven(key) && (ContainsPropertyKey(key) || ContainsPropertyTreeKey(key));
}

bool PropertyTree::ContainsPropertyKey(std::string_view key) const {
    return IsGiven(key) && ContainsAtPath(&Entries::properties, key);
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const {
    return IsGiven(key) && ContainsAtPath(&Entries::propertyTrees, key);
}

Shared<Property> PropertyTree::FindProperty(std::string_view key) const {
    // The literal name goes first because `AddProperty` stores keys unsplit: an entry named "a/b"
    // is found here before the "b" inside a child "a".
    if (const Shared<Property>* property = Properties().Find(key)) return *property;
    const PropertyTree* child = Descend(key);
    return child ? child->FindProperty(key) : nullptr;
}

Shared<PropertyTree> PropertyTree::FindTree(std::string_view key) const {
    if (const Shared<PropertyTree>* tree = PropertyTrees().Find(key)) return *tree;
    if (const PropertyTree* child = Descend(key)) return child->FindTree(key);
    // Logs only if a separator is left where the search stops. For "a/b/c", a child "a" without
    // "b" logs "b/c", while an "a/b" without "c" gives null silently.
    if (IsPath(key)) Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", key);
    return nullptr;
}

Shared<Property> PropertyTree::GetProperty(std::string_view key) const {
    return IsGiven(key) ? FindProperty(key) : nullptr;
}

Shared<Property> PropertyTree::GetProperty(std::string_view key, std::string defaultValue) {
    if (!IsGiven(key)) return nullptr;
    if (Shared<Property> found = FindProperty(key)) return found;
    if (!IsPath(key)) return AddProperty(key, std::move(defaultValue));

    const std::string_view head = key.substr(0, key.find(SEPARATOR));
    // For "a/b" with no "a", this adds an empty tree "a", and the call below then adds "b" to it.
    // If a property already has the name "a", the tree is refused, `Descend` finds nothing and the
    // result is null.
    if (!PropertyTrees().contains(head)) AddPropertyTree(head, base::MakeShared<PropertyTree>());
    PropertyTree* child = Descend(key);
    return child ? child->GetProperty(key, std::move(defaultValue)) : nullptr;
}

Shared<PropertyTree> PropertyTree::GetPropertyTree(std::string_view key) const {
    return IsGiven(key) ? FindTree(key) : nullptr;
}

Shared<Property> PropertyTree::AddProperty(std::string_view key, std::string value) {
    const auto property = base::MakeShared<Property>(std::move(value));
    AddProperty(key, property);
    // The other overload returns nothing, so a refusal shows only here: under a taken key the
    // lookup does not yield the new object, and the caller gets null.
    return FindProperty(key) == property ? property : nullptr;
}

void PropertyTree::AddProperty(std::string_view key, Shared<Property> property) {
    if (!IsGiven(key)) return;
    // Both maps are checked, so that one name does not come to stand for a property and a tree at
    // once.
    if (ContainsPropertyTreeKey(key) || Properties().contains(key)) {
        return Exceptions::Throw(
            ArgumentError("A property with the same key '{0}' already exists in the property tree. Consider using "
                          "AddOrUpdateProperty method if you want different behaviour.",
                          key));
    }
    _entries->properties.Set(std::string(key), std::move(property));
    OnObjectChanged();
}

void PropertyTree::AddPropertyTree(std::string_view key, Shared<PropertyTree> tree) {
    if (!IsGiven(key)) return;
    if (ContainsPropertyKey(key) || PropertyTrees().contains(key)) {
        return Exceptions::Throw(
            ArgumentError("A property tree with the same key '{0}' already exists in the property tree.", key));
    }
    _entries->propertyTrees.Set(std::string(key), std::move(tree));
    OnObjectChanged();
}

bool PropertyTree::RemoveProperty(std::string_view key) {
    // `IsGiven` has to come first, so that an empty key is reported and never reaches the map. The
    // event follows only if something was removed.
    const bool wasRemoved = IsGiven(key) && _entries->properties.Remove(key);
    if (wasRemoved) OnObjectChanged();
    return wasRemoved;
}

bool PropertyTree::RemovePropertyTree(std::string_view key) {
    const bool wasRemoved = IsGiven(key) && _entries->propertyTrees.Remove(key);
    if (wasRemoved) OnObjectChanged();
    return wasRemoved;
}

Shared<Property> PropertyTree::AddOrUpdateProperty(std::string_view key, std::string value) {
    if (!IsGiven(key)) return nullptr;
    Shared<Property> property = FindProperty(key);
    // `AddProperty` raises the change event itself. It also takes the key unsplit, so a missing
    // "a/b" becomes an entry of that name in this tree.
    if (!property) return AddProperty(key, std::move(value));
    property->SetValue(std::move(value));
    OnObjectChanged();
    return property;
}

// Child trees are merged first, then the properties. The maps are written directly, because the
// adding methods would refuse taken names and raise an event for each entry.
void PropertyTree::Update(const PropertyTree& patch) {
    for (const auto& [key, patchTree] : patch.PropertyTrees()) {
        if (const Shared<PropertyTree> child = FindTree(key)) {
            child->Update(*patchTree);
        } else {
            // A tree in the patch replaces a property of the same name, so the property has to go
            // before the tree is set.
            _entries->properties.Remove(key);
            _entries->propertyTrees.Set(key, patchTree);
        }
    }

    // Keeps each changed property with its old value, so that listeners are called only after all
    // of this level's entries are in place.
    std::vector<std::pair<Shared<Property>, std::string>> changes;
    for (const auto& [key, patchProperty] : patch.Properties()) {
        if (ContainsPropertyTreeKey(key)) {
            // With a tree "a" here, a patch value of "null" for "a" removes the tree and leaves a
            // null property; a value such as "5" is logged and the tree stays.
            if (patchProperty->Value() == JsonProperty::NULL_TEXT) {
                _entries->propertyTrees.Remove(key);
                _entries->properties.Set(key, patchProperty);
            } else {
                Log::Warning("The change from PropertyTree to Property is not supported for values other than 'null'!");
            }
        } else if (const Shared<Property> property = FindProperty(key)) {
            std::string previous = property->Value();
            if (property->Update(patchProperty->Value())) changes.emplace_back(property, std::move(previous));
        } else {
            _entries->properties.Set(key, patchProperty);
        }
    }

    for (const auto& [property, previous] : changes) property->SendUpdateEvent(previous);
    OnObjectChanged();
}

void PropertyTree::Containers() { RefuseContainers(); }
void PropertyTree::ContainsContainerKey(std::string_view /*key*/) { RefuseContainers(); }
void PropertyTree::AddContainer(std::string_view /*key*/, const Shared<PropertyTree>& /*tree*/) { RefuseContainers(); }
void PropertyTree::RemoveContainer(std::string_view /*key*/) { RefuseContainers(); }
void PropertyTree::GetContainer(std::string_view /*key*/) { RefuseContainers(); }

}  // namespace Tessel
