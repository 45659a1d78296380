/*
 * Implements two independent components. One picks a random item to show whenever it is activated;
 * the other registers methods by name that switch or destroy a target object.
 */
#include "framework/components/switches.h"

#include "base/reflection/type_builder.h"
#include "framework/util/list_extensions.h"

namespace QAL {

void ActivateRandomItem::Describe(base::TypeBuilder<ActivateRandomItem>& type) {
    type.Field("items", &ActivateRandomItem::items);
}

void ActivateRandomItem::OnActivate() {
    // Clears the earlier choice, which would otherwise stay on beside the new one.
    for (const auto& item : items) item->SetActive(false);
    IListExtensions::RandomItem(items)->SetActive(true);
}

void AnimCallbacks::Describe(base::TypeBuilder<AnimCallbacks>& type) {
    type.Field("referenceObject", &AnimCallbacks::referenceObject);
    type.Method("DisableObject", &AnimCallbacks::DisableObject).Method("EnableObject", &AnimCallbacks::EnableObject);
    type.Method("DestroyObject", &AnimCallbacks::DestroyObject);
}

void AnimCallbacks::OnCreate() {
    // A target that is already set is kept.
    if (!referenceObject) referenceObject = &object();
}

}  // namespace QAL
