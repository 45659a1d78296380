/*
 * Sets half the visible height from the screen's shape at every tick: with `aspect` 1, a screen
 * half as wide as high gets a size of 40 and so still sees 40 units across.
 */
#include "holegame/camera/orthographic_camera_width.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"

void OrthographicCameraWidth::Describe(base::TypeBuilder<OrthographicCameraWidth>& type) {
    type.Field("aspect", &OrthographicCameraWidth::aspect);
}

void OrthographicCameraWidth::Tick() {
    constexpr float HALF_WIDTH = 20;
    if (!cam) cam = GetComponent<engine::Camera>();
    cam->orthographicSize = aspect / cam->aspect() * HALF_WIDTH;
}
