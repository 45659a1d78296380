#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace QAL {

/// Follows the point of the world under the pointer, during a drag that began outside the UI.
class SimpleRaycastDragger : public engine::Component {
public:
    static void Describe(base::TypeBuilder<SimpleRaycastDragger>& type);

    bool isDragging() const { return mouseDown; }

    base::Event<> onDragBegin;
    base::Event<> onDragFinish;
    base::Event<base::Vec3> onDrag;
    engine::LayerMask raycastMask;
    bool moveThisTransform = false;
    base::Vec3 positionOffset;

private:
    void Tick() override;

    bool mouseDown = false;
};

}  // namespace QAL
