#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/object.h"

namespace engine {

/// The 32 layers that objects are sorted into, named in config/layers.yaml.
class Layers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;

    /// -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    /// Reads a layer's name or number; throws `FormatError` for anything else.
    static int Parse(std::string_view text);
};

/// A set of layers, one bit each. In data: "all", "none", or names joined by "|".
struct LayerMask {
    static void Describe(base::TypeBuilder<LayerMask>& type);

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < Layers::COUNT ? 1U << layer : 0U}; }
    /// Names that no layer has add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }

    uint32_t bits = 0;
};

}  // namespace engine
