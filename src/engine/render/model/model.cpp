#include "engine/render/model/model.h"

#include "base/reflection/type_builder.h"

namespace engine {

void Model::Describe(base::TypeBuilder<Model>& type) { type.Base<Mesh>().Field("parts", &Model::parts); }

void Model::OnLoaded() {
    MeshData merged;
    for (const ModelPart& part : parts) part.AppendTo(merged);
    setData(std::move(merged));
}

}  // namespace engine
