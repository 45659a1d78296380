#pragma once

#include <map>

#include "base/reflection/type_builder.h"
#include "service_layer/config/config_node.h"
#include "service_layer/config/property_tree.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel {

/// The root of the configuration. It hands its sections out as typed nodes, and writes later patches into them.
class Config : public PropertyTree {
public:
    Config() = default;
    /// Shares the entries of `tree`.
    explicit Config(const PropertyTree& tree) : PropertyTree(tree) {}

    /// The section under `key` as a node: the same object for as long as somebody holds it. A section that is missing
    /// or cannot be read gives a node with the type's defaults.
    base::OwnedValue GetDeserializedPropertyTree(const base::TypeInfo& type, std::string_view key);

    template <std::derived_from<base::Object> T>
    base::Shared<T> GetDeserializedPropertyTree(std::string_view key) {
        base::Shared<T> node = ReflectionUtility::As<T>(GetDeserializedPropertyTree(base::TypeOf<T>(), key));
        if (!node) throw base::Error("The node under '{}' is not a {}", key, base::TypeOf<T>().fullName);
        return node;
    }

    template <class T>
    base::Shared<T> GetConfigNode(std::string_view key) {
        return GetDeserializedPropertyTree<T>(key);
    }

    /// For a `JsonConfigNode`, whose type gives its key. For any other it logs an error and gives nothing.
    template <class T>
    base::Shared<T> GetConfigNode() {
        const std::string key = KeyOf(base::TypeOf<T>());
        return key.empty() ? nullptr : GetConfigNode<T>(key);
    }

    /// For a node whose class has its key as `CONFIG_KEY`.
    template <class T>
    base::Shared<T> GetOwnNode() {
        return GetConfigNode<T>(T::CONFIG_KEY);
    }

    /// The older name of `GetDeserializedPropertyTree`.
    template <class T>
    base::Shared<T> GetDeserializedContainer(std::string_view key) {
        return GetDeserializedPropertyTree<T>(key);
    }

    /// Forgets the nodes that were read from sections; patches no longer reach them.
    void ClearWeakReferences() { _deserializedObjectsReferences.clear(); }

    void Update(const PropertyTree& patch) override;

private:
    struct WeakNode {
        WeakNode() = default;
        explicit WeakNode(const base::OwnedValue& node) : value(node), storage(node.storage) {}
        base::OwnedValue Lock() const;

        base::Value value;
        std::weak_ptr<void> storage;
    };

    static std::string KeyOf(const base::TypeInfo& type);
    base::OwnedValue Deserialize(const base::TypeInfo& type, const base::Shared<PropertyTree>& section);
    base::OwnedValue DefaultNode(const base::TypeInfo& type, std::string_view key);

    std::map<std::weak_ptr<PropertyTree>, WeakNode, std::owner_less<>> _deserializedObjectsReferences;
    std::map<std::string, WeakNode> _defaultObjectsReferences;
};

}  // namespace Tessel
