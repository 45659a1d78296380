#pragma once

#include "service_layer/config/config_node.h"
#include "service_layer/config/property_tree.h"

namespace Tessel {

/// A node that also carries free-form data, kept as JSON text.
class SerializedConfigNode : public ConfigNode {
public:
    static void Describe(base::TypeBuilder<SerializedConfigNode>& type);

    /// The tree at a path of the data, or nothing. An empty path is the whole.
    base::Shared<PropertyTree> GetGenericData(std::string_view path);
    base::Shared<PropertyTree> GetOrCreateGenericData(std::string_view path);
    /// Call this after changing the data.
    void MarkDirty();
    /// Writes changed data back into the text.
    void UpdateIfDirty();

    void OnWillSerialize() override { UpdateIfDirty(); }

private:
    const base::Shared<PropertyTree>& genericData();

    std::string _serializedGenericData;
    base::Shared<PropertyTree> _genericData;
    bool _isDirty = false;
};

}  // namespace Tessel
