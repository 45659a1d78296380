/*
 * On activation, hands itself to the mesh renderers it finds, inactive ones included, so those
 * switched on later have it already.
 */
#include "engine/render/outline.h"

#include "base/reflection/type_builder.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void Outline::Describe(base::TypeBuilder<Outline>& type) {
    type.Field("color", &Outline::color).Field("width", &Outline::width);
}

void Outline::OnActivate() {
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>(Inactive::Include)) renderer->_outline = this;
}

}  // namespace engine
