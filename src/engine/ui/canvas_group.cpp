/*
 * Passes a group's fading and press blocking on through the drawing context, while interactability
 * is looked up afresh by walking up from an object.
 */
#include "engine/ui/canvas_group.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/widget_context.h"

namespace engine {

void CanvasGroup::Describe(base::TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPointer", &CanvasGroup::blocksPointer);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->parent().get()) {
        const auto group = each->GetComponent<CanvasGroup>();
        // A disabled group is passed over, and the search goes on above it.
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

void CanvasGroup::Influence(WidgetContext& context) const {
    // A context at 0.5 under a group of 0.5 ends at 0.25.
    context.alpha *= base::Clamp01(alpha);
    context.takesPresses = context.takesPresses && blocksPointer;
}

}  // namespace engine
