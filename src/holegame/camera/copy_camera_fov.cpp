/*
 * Copies the field of view over at every tick, so both references must be set before the first
 * one.
 */
#include "holegame/camera/copy_camera_fov.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"

void CopyCameraFOV::Describe(base::TypeBuilder<CopyCameraFOV>& type) {
    type.Field("camera", &CopyCameraFOV::camera).Field("cameraToCopy", &CopyCameraFOV::cameraToCopy);
}

void CopyCameraFOV::Tick() { camera->fieldOfView = cameraToCopy->fieldOfView; }
