#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/ordered_map.h"
#include "service_layer/util/smart_property.h"

namespace Tessel {

/// Named text values and named child trees, each in insertion order. In a key, "/" leads into a child.
/// An empty key, and adding under one that is taken, are reported through `Exceptions::Throw`.
class PropertyTree : public base::Object {
public:
    using Property = SmartProperty<std::string>;
    using PropertyMap = base::OrderedMap<std::string, base::Shared<Property>>;
    using TreeMap = base::OrderedMap<std::string, base::Shared<PropertyTree>>;

    static constexpr char SEPARATOR = '/';

    static void Describe(base::TypeBuilder<PropertyTree>& type);

    PropertyTree() = default;
    PropertyTree& operator=(const PropertyTree&) = delete;

    const PropertyMap& Properties() const { return _entries->properties; }
    const TreeMap& PropertyTrees() const { return _entries->propertyTrees; }
    /// The tree stands for a JSON array: its keys are "0", "1" and so on.
    bool HasSequentialLayout() const { return _hasSequentialLayout; }
    void SetHasSequentialLayout(bool value) { _hasSequentialLayout = value; }

    bool ContainsKey(std::string_view key) const;
    bool ContainsPropertyKey(std::string_view key) const;
    bool ContainsPropertyTreeKey(std::string_view key) const;

    /// Empty when there is none.
    base::Shared<Property> GetProperty(std::string_view key) const;
    /// Adds what is missing, also the trees on the way.
    base::Shared<Property> GetProperty(std::string_view key, std::string defaultValue);
    base::Shared<PropertyTree> GetPropertyTree(std::string_view key) const;

    // These take the key as it is, without following a path.
    base::Shared<Property> AddProperty(std::string_view key, std::string value);
    void AddProperty(std::string_view key, base::Shared<Property> property);
    void AddPropertyTree(std::string_view key, base::Shared<PropertyTree> tree);
    bool RemoveProperty(std::string_view key);
    bool RemovePropertyTree(std::string_view key);

    base::Shared<Property> AddOrUpdateProperty(std::string_view key, std::string value);

    /// Merges `patch` into this tree, and raises the events once all of it is in. What is new here is adopted, not
    /// copied, so the patch is not to be used afterwards.
    virtual void Update(const PropertyTree& patch);

    // The older names of the operations on child trees. Each throws `NotSupportedError`.
    [[noreturn]] static void Containers();
    [[noreturn]] static void ContainsContainerKey(std::string_view key);
    [[noreturn]] static void AddContainer(std::string_view key, const base::Shared<PropertyTree>& tree);
    [[noreturn]] static void RemoveContainer(std::string_view key);
    [[noreturn]] static void GetContainer(std::string_view key);

    /// Raised when an entry is added, set or removed, and after a merge.
    base::Event<> ObjectChanged;

protected:
    /// Shares the other tree's entries.
    PropertyTree(const PropertyTree& other)
        : Object(other), _entries(other._entries), _hasSequentialLayout(other._hasSequentialLayout) {}

    virtual void OnObjectChanged() { ObjectChanged.Raise(); }

private:
    struct Entries {
        PropertyMap properties;
        TreeMap propertyTrees;
    };

    /// The child that the first part of `key` names, which is then cut off; null when there is none.
    PropertyTree* Descend(std::string_view& key) const;
    template <class Map>
    bool ContainsAtPath(Map Entries::*map, std::string_view key) const;
    base::Shared<Property> FindProperty(std::string_view key) const;
    base::Shared<PropertyTree> FindTree(std::string_view key) const;

    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
    bool _hasSequentialLayout = false;
};

}  // namespace Tessel
