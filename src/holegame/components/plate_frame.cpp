/*
 * Publishes the frame's settings and two actions to reflection, and destroys the listed plates in
 * Clear, which EditorBuild also reaches through BuildFrame.
 */
#include "holegame/components/plate_frame.h"

#include "base/reflection/type_builder.h"
#include "engine/render/material.h"
#include "framework/util/game_util.h"

void PlateFrame::Describe(base::TypeBuilder<PlateFrame>& type) {
    type.Field("plateTemplate4x4", &PlateFrame::plateTemplate4x4).Field("material", &PlateFrame::material);
    type.Field("frameSize", &PlateFrame::frameSize).Field("frame", &PlateFrame::frame);
    type.Method("EditorBuild", &PlateFrame::EditorBuild).Method("Clear", &PlateFrame::Clear);
}

void PlateFrame::Clear() {
    // The loop runs over a list of its own, so a change to `frame` meanwhile would not disturb it.
    for (const base::Ref<engine::SceneObject>& plate : std::exchange(frame, {})) QAL::GameUtil::SafeDestroy(plate);
}
