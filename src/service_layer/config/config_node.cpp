/*
 * Describes the fields of configuration nodes to reflection, with marks for what exports omit and
 * what patches may not lengthen, and derives the keys of JSON nodes from their types.
 */
#include "service_layer/config/config_node.h"

#include <algorithm>

#include "base/reflection/type_builder.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel {

void GoogleSheetsCache::Describe(base::TypeBuilder<GoogleSheetsCache>& type) {
    type.Field("url", &GoogleSheetsCache::url)
        .Field("sheetsNames", &GoogleSheetsCache::sheetsNames, FixedLengthAttribute())
        .Field("sheetsGuids", &GoogleSheetsCache::sheetsGuids, FixedLengthAttribute())
        .Field("preferredSheet", &GoogleSheetsCache::preferredSheet);
}

std::string GoogleSheetsCache::PreferredSheetGuid() const {
    // An absent name gives the size of the list. The lists may differ in length: with names A and
    // B, one GUID and B preferred, the index is 1, the limit is 1, and the result is empty.
    const size_t index = std::ranges::find(sheetsNames, preferredSheet) - sheetsNames.begin();
    return index < std::min(sheetsNames.size(), sheetsGuids.size()) ? sheetsGuids[index] : "";
}

void ConfigNode::Describe(base::TypeBuilder<ConfigNode>& type) {
    type.Field("useThisConfig", &ConfigNode::useThisConfig, DontSerializeToConfig())
        .Field("isUpToDateWithConfig", &ConfigNode::isUpToDateWithConfig, DontSerializeToConfig())
        .Field("googleSheetsCache", &ConfigNode::googleSheetsCache, DontSerializeToConfig());
}

// It has nothing to describe, but derived classes find their base through this.
void JsonConfigNode::Describe(base::TypeBuilder<JsonConfigNode>& /*type*/) {}

std::string JsonConfigNode::GetTypeName(const base::TypeInfo& type) {
    return ReflectionUtility::AssemblyQualifiedName(type);
}

}  // namespace Tessel
