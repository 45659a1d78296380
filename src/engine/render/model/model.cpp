#include "engine/render/model/model.h"

#include "base/reflection/type_builder.h"

namespace engine {

void Model::Describe(base::TypeBuilder<Model>& type) { type.Base<Mesh>().Field("parts", &Model::parts); }

void Model::OnLoaded() {
    MeshData merged;
    Make(merged);
    setData(std::move(merged));
    MarkMakeable();
}

bool Model::Make(MeshData& data) const {
    data = {};
    for (const ModelPart& part : parts) part.AppendTo(data);
    // The arrays grew part by part, by doubling; the model keeps them for as long as it is loaded.
    const auto fit = [](auto&... arrays) { (arrays.shrink_to_fit(), ...); };
    fit(data.vertices, data.triangles, data.normals, data.uv, data.colors, data.blendShape, data.submeshStarts);
    return true;
}

}  // namespace engine
