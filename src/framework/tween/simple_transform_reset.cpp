/*
 * Keeps one snapshot of an object's parent and local pose and writes it back, either at once or
 * through an animation. A new save replaces the old one, and a reset leaves the snapshot in place,
 * so it can be used again.
 */
#include "framework/tween/simple_transform_reset.h"

#include "base/reflection/type_builder.h"
#include "framework/tween/simple_animation.h"

namespace QAL {

void SimpleTransformReset::Describe(base::TypeBuilder<SimpleTransformReset>& type) {
    type.Field("autoSave", &SimpleTransformReset::autoSave);
    type.Method("SaveTransform", &SimpleTransformReset::SaveTransform);
    type.Method("ResetTransform", &SimpleTransformReset::ResetTransform);
}

void SimpleTransformReset::SavedTransform::Restore() const {
    // The parent goes first because the saved position and rotation are local to it.
    transform->SetParent(parent);
    transform->setLocalPosition(position);
    transform->setLocalRotation(rotation);
}

void SimpleTransformReset::SavedTransform::AnimatedRestore(base::Action<> callback, float time, float height) const {
    transform->SetParent(parent);
    SimpleAnimation::AnimateLocalPositionRotationHeightCurve(
        time, transform, position, rotation, height, {.onComplete = std::move(callback), .timeStep = TimeStep::SMOOTH});
}

void SimpleTransformReset::ResetAllTransforms() {
    // Walks a copy, so `objects` may change while the resets run. The check skips components
    // destroyed in the meantime.
    for (const auto& reset : std::vector(objects)) {
        if (reset) reset->ResetTransform();
    }
}

void SimpleTransformReset::SaveTransform() {
    save = {object().parent(), object().localPosition(), object().localRotation(), &object()};
}

void SimpleTransformReset::ResetTransform() {
    if (save) save->Restore();
}

void SimpleTransformReset::ResetTransformAnimated(base::Action<> callback) {
    if (save) save->AnimatedRestore(std::move(callback));
}

void SimpleTransformReset::OnFirstFrame() {
    if (autoSave) SaveTransform();
}

}  // namespace QAL
