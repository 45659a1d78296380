#pragma once

#include "engine/scene/component.h"
#include "framework/fx/visualiser_data.h"

namespace QAL {

/// Tries out `VisualiserData`: draws `count` copies of a mesh where this object was when it was activated.
class VisualiserTest : public engine::Component {
public:
    static void Describe(base::TypeBuilder<VisualiserTest>& type);

    base::Vec3 objectPosition;
    base::Vec3 objectSize{1};
    base::Vec3 objectRotation;  ///< Degrees.
    base::Shared<engine::Mesh> objectMesh;
    std::vector<base::Shared<engine::Material>> objectMaterials;
    int count = 10;

private:
    void OnActivate() override;
    void LateTick() override { VisualiserData::Render(meshData, positionData); }

    VisualiserData::MeshData meshData;
    std::vector<VisualiserData::PositionData> positionData;
};

}  // namespace QAL
