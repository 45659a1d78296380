/*
 * Keeps one material per submesh, split into a first one and a list of the rest, and hands out the
 * default wherever a slot is empty.
 */
#include "engine/render/renderer.h"

#include "base/reflection/type_builder.h"
#include "engine/assets/assets.h"

namespace engine {

using base::Shared;

void Renderer::Describe(base::TypeBuilder<Renderer>& type) {
    type.Field("material", &Renderer::_material).Field("moreMaterials", &Renderer::_moreMaterials);
}

std::vector<Shared<Material>> Renderer::sharedMaterials() const {
    std::vector<Shared<Material>> materials;
    for (int submesh = 0; submesh <= std::ssize(_moreMaterials); ++submesh) materials.push_back(MaterialAt(submesh));
    return materials;
}

void Renderer::setSharedMaterials(const std::vector<Shared<Material>>& materials) {
    _material = materials.empty() ? nullptr : materials.front();
    _moreMaterials.assign(materials.begin() + (materials.empty() ? 0 : 1), materials.end());
}

// Copies only when the slot is empty or holds something other than the last copy, so repeated
// calls return the same one, and a newly set shared material is copied afresh.
const Shared<Material>& Renderer::material() {
    if (!_material || _ownCopy != _material.get()) {
        _material = Assets::Copy(sharedMaterial());
        _ownCopy = _material;
    }
    return _material;
}

const Shared<Material>& Renderer::MaterialAt(int submesh) const {
    // With two entries in `_moreMaterials`, submesh 2 takes the second, and so does submesh 5.
    const size_t index = std::min(static_cast<size_t>(submesh), _moreMaterials.size());
    const Shared<Material>& given = index == 0 ? _material : _moreMaterials[index - 1];
    return given ? given : Material::Default();
}

}  // namespace engine
