/*
 * Registers the callbacks by name and, at creation, points an unset target at the component's own
 * object. A target that is already set is kept.
 */
#include "framework/components/anim_callbacks.h"

#include "base/reflection/type_builder.h"

namespace QAL {

void AnimCallbacks::Describe(base::TypeBuilder<AnimCallbacks>& type) {
    type.Field("referenceObject", &AnimCallbacks::referenceObject);
    type.Method("DisableObject", &AnimCallbacks::DisableObject).Method("EnableObject", &AnimCallbacks::EnableObject);
    type.Method("DestroyObject", &AnimCallbacks::DestroyObject);
}

void AnimCallbacks::OnCreate() {
    if (!referenceObject) referenceObject = &object();
}

}  // namespace QAL
