/*
 * Gives its object the rotation of a camera's forward direction in each late tick; where the
 * camera stands plays no part.
 */
#include "framework/components/billboard.h"

#include "base/reflection/type_builder.h"
#include "framework/util/camera_utility.h"

namespace QAL {

void Billboard::Describe(base::TypeBuilder<Billboard>& type) {
    type.Field("specifyCamera", &Billboard::specifyCamera).Field("overrideCamera", &Billboard::overrideCamera);
    type.Method("FindCam", &Billboard::FindCam);
}

void Billboard::FindCam() {
    const base::Ref<engine::Camera> camera = specifyCamera ? overrideCamera : CameraUtility::mainCamera();
    cam = camera ? &camera->object() : nullptr;
}

void Billboard::LateTick() {
    // Looks again only when no camera is held. After a change to `specifyCamera` or
    // `overrideCamera`, `FindCam` must be called.
    if (!cam) FindCam();
    if (cam) object().setRotation(base::LookRotation(cam->forward()));
}

}  // namespace QAL
