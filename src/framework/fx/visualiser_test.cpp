/*
 * Builds the draw data once, on activation, and `LateTick` reuses it, so later changes to the
 * fields or to this object's transform show after the next activation.
 */
#include "framework/fx/visualiser_test.h"

#include "base/reflection/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace QAL {

void VisualiserTest::Describe(base::TypeBuilder<VisualiserTest>& type) {
    type.Field("objectPosition", &VisualiserTest::objectPosition).Field("objectSize", &VisualiserTest::objectSize);
    type.Field("objectRotation", &VisualiserTest::objectRotation).Field("objectMesh", &VisualiserTest::objectMesh);
    type.Field("objectMaterials", &VisualiserTest::objectMaterials).Field("count", &VisualiserTest::count);
}

void VisualiserTest::OnActivate() {
    meshData = {objectMesh, objectMaterials};
    // A negative count is raised to zero, since `assign` takes an unsigned size; nothing is then
    // drawn.
    positionData.assign(std::max(count, 0),
                        {.localMatrix = base::Trs(objectPosition, base::FromEuler(objectRotation), objectSize),
                         .worldMatrix = base::Trs(object().position(), object().rotation(), object().localScale())});
}

}  // namespace QAL
