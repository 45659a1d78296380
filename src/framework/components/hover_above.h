#pragma once

#include "engine/scene/component.h"

namespace QAL {

/// Keeps its object at the offset from another that it had in its first frame.
class HoverAbove : public engine::Component {
public:
    static void Describe(base::TypeBuilder<HoverAbove>& type);

    base::Ref<engine::SceneObject> hoverTransform;
    bool keepOrientation = true;

private:
    void OnFirstFrame() override;
    void LateTick() override;

    base::Vec3 positionOffset;
    base::Quat orientation;
};

}  // namespace QAL
