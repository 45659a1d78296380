#pragma once

#include "engine/render/model/model_part.h"

namespace engine {

/// A mesh that data builds from coloured primitives. In data: the list of its parts.
class Model : public Mesh {
public:
    static void Describe(base::TypeBuilder<Model>& type);

    void OnLoaded() override;

    std::vector<ModelPart> parts;

protected:
    bool Make(MeshData& data) const override;
};

}  // namespace engine
