/*
 * Registers the text id of both kinds of typed object with reflection, under the field name
 * "type".
 */
#include "framework/core/typed_objects.h"

#include "base/reflection/type_builder.h"

namespace QAL {

void BaseScriptableType::Describe(base::TypeBuilder<BaseScriptableType>& type) {
    type.Field("type", &BaseScriptableType::type);
}

void BaseBehaviourType::Describe(base::TypeBuilder<BaseBehaviourType>& type) {
    type.Field("type", &BaseBehaviourType::type);
}

}  // namespace QAL
