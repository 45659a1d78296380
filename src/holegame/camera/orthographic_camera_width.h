#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Keeps the width that the orthographic camera on its object sees the same on every screen.
class OrthographicCameraWidth : public engine::Component {
public:
    static void Describe(base::TypeBuilder<OrthographicCameraWidth>& type);

    float aspect = 1;  ///< The width, in units of 40.

private:
    void Tick() override;

    base::Ref<engine::Camera> cam;
};
