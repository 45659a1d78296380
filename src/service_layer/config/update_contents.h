#pragma once

#include "base/reflection/type_info.h"
#include "service_layer/config/property_tree.h"

namespace Tessel {

/// Writes a patch into a value that is in use, and tells each object in it that wants to know. What the patch does not
/// name stays: lists are changed by index and never shrink. An entry that does not fit is logged and skipped.
void UpdateContents(base::Value target, const PropertyTree& patch);

}  // namespace Tessel
