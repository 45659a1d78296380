/*
 * Turns sections of the property tree into typed nodes and keeps the live ones in step with
 * patches. A request looks up the section: if it is found, Deserialize reuses or builds its node,
 * and if it is missing or unreadable, DefaultNode supplies one. Both remember nodes only weakly,
 * so the callers own them. Update changes the tree first and then the live nodes.
 */
#include "service_layer/config/config.h"

#include "service_layer/config/update_contents.h"
#include "service_layer/json/json_deserializer.h"
#include "service_layer/log/log.h"

namespace Tessel {

using base::OwnedValue;
using base::TypeInfo;

OwnedValue Config::WeakNode::Lock() const {
    // Locks before the value is handed out, so the result keeps the object alive. Once the last
    // holder has let go, it is empty.
    std::shared_ptr<void> alive = storage.lock();
    return alive ? OwnedValue{value, std::move(alive)} : OwnedValue();
}

std::string Config::KeyOf(const TypeInfo& type) {
    if (type.IsA(base::TypeOf<JsonConfigNode>())) return JsonConfigNode::GetConfigKey(type);
    Log::ErrorFormat(
        "Unable to retrieve config node key for config node of type '{0}'. Please provide config node explicitly for "
        "this type.",
        type.fullName);
    return "";
}

OwnedValue Config::GetDeserializedPropertyTree(const TypeInfo& type, std::string_view key) {
    if (const base::Shared<PropertyTree> section = GetPropertyTree(key)) {
        try {
            return Deserialize(type, section);
        } catch (const std::exception& error) {
            Log::ErrorFormat("Error while deserializing config for key {0}:\n{1}\n{2}\n{3}. Defaulting values", key,
                             base::SourceName(typeid(error)), error.what(), "while reading " + type.fullName);
        }
    }
    return DefaultNode(type, key);
}

OwnedValue Config::Deserialize(const TypeInfo& type, const base::Shared<PropertyTree>& section) {
    if (OwnedValue cached = _deserializedObjectsReferences[section].Lock()) {
        if (cached.type->IsA(type)) return cached;
        // After a mismatch a new node takes the place of the cached one, so patches then reach
        // only the new one.
        Log::ErrorFormat(
            "Requested property tree as type '{0}' is incompatible with instance cache (type '{1}'). This error might "
            "be caused because an incorrect type or property tree key was selected for getting a deserialized "
            "property tree from Config.",
            type.fullName, cached.type->fullName);
    }
    OwnedValue node = JsonDeserializer::DeserializeFromPropertyTree(&type, section);
    _deserializedObjectsReferences[section] = WeakNode(node);
    return node;
}

OwnedValue Config::DefaultNode(const TypeInfo& type, std::string_view key) {
    WeakNode& cached = _defaultObjectsReferences[std::string(key)];
    if (OwnedValue node = cached.Lock()) return node;
    Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
    OwnedValue node = type.Create();
    cached = WeakNode(node);
    return node;
}

void Config::Update(const PropertyTree& patch) {
    PropertyTree::Update(patch);
    for (const auto& [key, patchTree] : patch.PropertyTrees()) {
        // Nodes are found by the section object, not by its name. Using find avoids adding entries
        // for sections that nobody has read.
        const auto cached = _deserializedObjectsReferences.find(GetPropertyTree(key));
        if (cached != _deserializedObjectsReferences.end()) UpdateContents(cached->second.Lock(), *patchTree);
    }
}

}  // namespace Tessel
