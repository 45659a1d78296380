#include "engine/render/model/model.h"

#include "base/reflection/type_builder.h"

namespace engine {

void Model::Describe(base::TypeBuilder<Model>& type) { type.Base<Mesh>().Field("parts", &Model::parts); }

void Model::OnLoaded() {
    MeshData merged;
    for (const ModelPart& part : parts) part.AppendTo(merged);
    // The arrays grew part by part, by doubling; the model keeps them for as long as it is loaded.
    const auto fit = [](auto&... arrays) { (arrays.shrink_to_fit(), ...); };
    fit(merged.vertices, merged.triangles, merged.normals, merged.uv, merged.colors, merged.blendShape,
        merged.submeshStarts);
    setData(std::move(merged));
}

}  // namespace engine
