/*
 * Answers what a material's settings are, falling back step by step when something was not set.
 * Floats and colours come first from the material's own maps, then from the defaults here, while
 * the draw queue comes from an explicit number, then the shader, then the blend mode.
 */
#include "engine/render/material.h"

#include "base/reflection/type_builder.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view MAIN_COLOR = "_Color";

constexpr std::array<std::pair<std::string_view, float>, 7> DEFAULT_FLOATS{{
    {"_Glossiness", 0.35f},
    {"_Contrast", 1},
    {"_Saturation", 1},
    {"_Brightness", 1},
    {"_TileSize", 1},
    {"_Checker", 1},
    {"_FadeStrength", 1},
}};
constexpr base::Color DEFAULT_BOTTOM_COLOR{0.05f, 0.02f, 0.1f, 1};

}  // namespace

void Material::Describe(base::TypeBuilder<Material>& type) {
    type.Field("name", &Material::_givenName)
        .Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("blend", &Material::blend)
        .Field("doubleSided", &Material::doubleSided)
        .Field("enableInstancing", &Material::enableInstancing)
        .Field("renderQueue", &Material::_renderQueue)
        .Field("floats", &Material::_floats)
        .Field("colors", &Material::_colors);
}

const base::Shared<Material>& Material::Default() {
    static const base::Shared<Material> material = base::MakeShared<Material>();
    return material;
}

void Material::OnLoaded() {
    // The exchange empties the field, so a second load without a name in the data leaves the
    // current name alone.
    if (!_givenName.empty()) setName(std::exchange(_givenName, {}));
}

int Material::renderQueue() const {
    // An optional rather than a special number marks "not set", so that a queue of 0 can be chosen
    // too.
    if (_renderQueue) return *_renderQueue;
    if (shader == Shader::Shaft) return SHAFT_QUEUE;
    if (shader == Shader::DepthMask) return MASK_QUEUE;
    return blend == Blend::Opaque ? OPAQUE_QUEUE : TRANSPARENT_QUEUE;
}

float Material::GetFloat(std::string_view property) const {
    if (const float* value = _floats.Find(property)) return *value;
    for (const auto& [known, value] : DEFAULT_FLOATS) {
        if (known == property) return value;
    }
    return 0;
}

void Material::SetFloat(std::string_view property, float value) { _floats.Set(std::string(property), value); }

base::Color Material::GetColor(std::string_view property) const {
    // Tested before the map, so an entry called "_Color" there is never returned.
    if (property == MAIN_COLOR) return color;
    if (const base::Color* value = _colors.Find(property)) return *value;
    return property == "_BottomColor" ? DEFAULT_BOTTOM_COLOR : base::WHITE;
}

// Only the chosen branch is evaluated, so setting "_Color" adds no entry to the map.
void Material::SetColor(std::string_view property, base::Color value) {
    (property == MAIN_COLOR ? color : _colors[std::string(property)]) = value;
}

}  // namespace engine
