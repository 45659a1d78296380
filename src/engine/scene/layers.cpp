/*
 * Keeps one table of layer names and turns text from data into layer numbers and 32-bit masks.
 * Names are matched against whatever SetName has stored so far, so they must be set before text
 * that uses them is read. A number out of range throws, while an unknown name gives -1 or, in
 * LayerMask::Of, no bit.
 */
#include "engine/scene/layers.h"

#include <array>

#include "base/reflection/type_builder.h"
#include "base/text/strings.h"

namespace engine {
namespace {

std::array<std::string, Layers::COUNT> layerNames;

int Checked(int layer) {
    if (layer < 0 || layer >= Layers::COUNT) {
        throw base::FormatError("expected a layer from 0 to {}, not {}", Layers::COUNT - 1, layer);
    }
    return layer;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    // Slots without a name hold empty strings, so an empty name would otherwise match the first of
    // them.
    return name.empty() || found == layerNames.end() ? -1 : static_cast<int>(found - layerNames.begin());
}

const std::string& Layers::LayerToName(int layer) { return layerNames[Checked(layer)]; }

void Layers::SetName(int layer, std::string name) { layerNames[Checked(layer)] = std::move(name); }

int Layers::Parse(std::string_view text) {
    int layer = NameToLayer(text);
    if (layer >= 0) return layer;
    // Past this check there are only digits: "-1" is refused here as a name, while "40" goes on
    // and fails in Checked.
    if (text.find_first_not_of("0123456789") != std::string_view::npos) {
        throw base::FormatError("there is no layer '{}'", text);
    }
    base::TypeOf<int>().parse(&layer, text);
    return Checked(layer);
}

void LayerMask::Describe(base::TypeBuilder<LayerMask>& type) {
    type.Field("bits", &LayerMask::bits).FromText([](LayerMask& mask, std::string_view text) {
        mask = text == "all" ? All() : LayerMask{};
        if (text == "all" || text == "none") return;
        for (const auto& name : base::Split(text, '|')) mask.bits |= Only(Layers::Parse(base::Trim(name))).bits;
    });
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= Only(Layers::NameToLayer(name)).bits;
    return mask;
}

}  // namespace engine
