#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades or disarms an object together with everything below it.
class CanvasGroup final : public Widget {
public:
    static void Describe(base::TypeBuilder<CanvasGroup>& type);

    /// False when a group on `object` or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void Influence(WidgetContext& context) const override;

    float alpha = 1;
    /// When off, buttons and sliders ignore presses, but still catch them.
    bool interactable = true;
    /// When off, presses go through to what lies behind.
    bool blocksPointer = true;
};

}  // namespace engine
