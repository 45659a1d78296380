#pragma once

#include "base/ref.h"
#include "engine/scene/scene_object.h"

// A screen's layout may leave out any of its parts: these change a part only where the layout has it.

namespace TavraSDK::UI {

inline void SetActive(const base::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

/// Shows or hides the object that holds `component`.
template <class T>
void SetActive(const base::Ref<T>& component, bool active) {
    if (component) component->object().SetActive(active);
}

template <class T>
void SetInteractable(const base::Ref<T>& widget, bool interactable) {
    if (widget) widget->interactable = interactable;
}

}  // namespace TavraSDK::UI
