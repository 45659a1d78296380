#pragma once

#include "engine/scene/component.h"

namespace engine {
class Material;
}

/// Holds the plates of a frame. Building one only clears the old one.
class PlateFrame : public engine::Component {
public:
    static void Describe(base::TypeBuilder<PlateFrame>& type);

    void EditorBuild() { BuildFrame(frameSize, material); }
    void BuildFrame(base::Vec2i /*size*/, const base::Shared<engine::Material>& /*plateMaterial*/) { Clear(); }
    void Clear();

    base::Ref<engine::SceneObject> plateTemplate4x4;
    base::Shared<engine::Material> material;
    base::Vec2i frameSize;
    std::vector<base::Ref<engine::SceneObject>> frame;
};
