/*
 * Keeps free-form data in two forms: JSON text, which is the described field, and a property tree
 * parsed from it at first use. Callers edit the tree, then call `MarkDirty`, and serializing turns
 * it back into text. Without that mark an edit stays out of the text.
 */
#include "service_layer/config/serialized_config_node.h"

#include "base/text/strings.h"
#include "service_layer/json/json.h"

namespace Tessel {

using base::Shared;

void SerializedConfigNode::Describe(base::TypeBuilder<SerializedConfigNode>& type) {
    type.Base<ConfigNode>().Field("serializedGenericData", &SerializedConfigNode::_serializedGenericData);
}

const Shared<PropertyTree>& SerializedConfigNode::genericData() {
    // Parsed once; later calls return the same tree and do not look at the text again.
    if (!_genericData) _genericData = Json::GetPropertyTreeFromJson(_serializedGenericData);
    return _genericData;
}

Shared<PropertyTree> SerializedConfigNode::GetGenericData(std::string_view path) {
    if (path.empty()) return genericData();
    // Asking first avoids the warning that `GetPropertyTree` can log for an unresolved path.
    return genericData()->ContainsPropertyTreeKey(path) ? genericData()->GetPropertyTree(path) : nullptr;
}

Shared<PropertyTree> SerializedConfigNode::GetOrCreateGenericData(std::string_view path) {
    Shared<PropertyTree> tree = genericData();
    for (const std::string& part : base::Split(path, PropertyTree::SEPARATOR, base::EmptyParts::Drop)) {
        // Adding a tree does not set the dirty flag, so the caller still has to.
        if (!tree->ContainsPropertyTreeKey(part)) tree->AddPropertyTree(part, base::MakeShared<PropertyTree>());
        tree = tree->GetPropertyTree(part);
    }
    return tree;
}

void SerializedConfigNode::MarkDirty() {
    _isDirty = true;
    isUpToDateWithConfig = false;
}

void SerializedConfigNode::UpdateIfDirty() {
    if (std::exchange(_isDirty, false)) _serializedGenericData = Json::GetJsonFromPropertyTree(*genericData());
}

}  // namespace Tessel
