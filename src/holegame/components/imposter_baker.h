#pragma once

#include "engine/scene/scene_object.h"

/// Makes the objects that flat stand-ins of models go on.
class ImposterBaker {
public:
    /// An empty object beside `target`, in its pose, for a flat stand-in to go on.
    static base::Ref<engine::SceneObject> Bake(const engine::SceneObject& target);
    /// A unit square that faces backward and has no shadow.
    static base::Ref<engine::SceneObject> CreateQuad();
};
