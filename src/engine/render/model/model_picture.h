#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture of a model on a clear ground, for the UI. It is drawn when its pixels are first needed.
class ModelPicture : public Texture {
public:
    static void Describe(base::TypeBuilder<ModelPicture>& type);

    base::Vec2i size() const override { return base::Vec2i(resolution); }
    void OnLoaded() override;

    base::Shared<Mesh> model;
    int resolution = 256;
    /// How the camera is turned. The model always fills the picture.
    base::Quat view = base::FromEuler({28, -24, 0});
    base::Color outlineColor;
    float outlineWidth = 0;  ///< As a share of the picture.

private:
    void PreparePixels() override;

    bool _isDrawn = false;
};

}  // namespace engine
