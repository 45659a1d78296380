#pragma once

#include "engine/scene/component.h"

// Aids for authoring scenes, and markers that tools look for. The game itself uses none of them.

namespace engine {
class Camera;
class Material;
}  // namespace engine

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

class ImposterBaker {
public:
    /// An empty object beside `target`, in its pose, for a flat stand-in to go on.
    static base::Ref<engine::SceneObject> Bake(const engine::SceneObject& target);
    /// A unit square that faces backward and has no shadow.
    static base::Ref<engine::SceneObject> CreateQuad();
};

class ImposterTemplateBaker : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ImposterTemplateBaker>& type);

    void Create() { ImposterBaker::Bake(*targetObject); }

    base::Ref<engine::SceneObject> targetObject;
    base::Ref<engine::Camera> targetCamera;
    std::string assetsPath = "Assets/Game/Imposters";
    int textureResolution = 512;
};

class ShelfDisplay : public engine::Component {};
class ShopDisplay : public engine::Component {};
class ShopImposterBaker : public engine::Component {};
class ImageMetaData : public engine::Component {};
class NewFlag : public engine::Component {};
