#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/math/color.h"
#include "base/ordered_map.h"
#include "engine/assets/asset.h"

namespace engine {

class Texture;

/// The ways to colour a surface. docs/data_files.md lists the properties that each reads.
enum class Shader {
    Lit,
    Unlit,
    Floor,      ///< Tiles in two colours, laid out in world space.
    Shaft,      ///< The inside of a hole, fading with depth.
    DepthMask,  ///< Invisible, but hides what is drawn behind it later: an opening in a floor.
};

enum class Blend { Opaque, Alpha, Additive };

/// How a mesh looks. Changing a shared one changes everything that uses it; `Assets::Copy` makes another.
class Material : public Asset {
public:
    static void Describe(base::TypeBuilder<Material>& type);

    // Things are drawn in rising order of their queue.
    static constexpr int SHAFT_QUEUE = 1980;
    static constexpr int MASK_QUEUE = 1995;
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int SHADOW_QUEUE = 2500;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    /// Lit and white, so that a model shows its own colours. Stands in wherever no material is given.
    static const base::Shared<Material>& Default();

    /// Follows from the shader and the blend mode until it is set.
    int renderQueue() const;
    void setRenderQueue(int queue) { _renderQueue = queue; }

    /// A property that was never set has the value that the shaders assume, or else 0 or white. "_Color" is `color`.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    base::Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, base::Color value);

    void OnLoaded() override;

    Shader shader = Shader::Lit;
    base::Color color;  ///< Multiplies the colours of the vertices and of the texture.
    base::Shared<Texture> mainTexture;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    /// When false, each copy of a mesh takes a draw call of its own.
    bool enableInstancing = true;

private:
    std::string _givenName;  ///< From data, until it has replaced the file's name.
    std::optional<int> _renderQueue;
    base::OrderedMap<std::string, float> _floats;
    base::OrderedMap<std::string, base::Color> _colors;
};

}  // namespace engine
