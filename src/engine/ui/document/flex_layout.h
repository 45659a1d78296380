#pragma once

#include <vector>

#include "engine/ui/document/element.h"

namespace engine {

/// Sizes and places a tree of elements in rows and columns, as their styles ask.
class FlexLayout {
public:
    /// Lays out `root` to fill `panel` less its margins. The elements whose rectangle changed are added to `moved`, in
    /// document order.
    static void Apply(Element& root, const base::Rect& panel, std::vector<base::Ref<Element>>& moved);

    /// The size that an element asks for, without its margins. `width` is the width that it will
    /// have, when that is known.
    static base::Vec2 Measure(const Element& element, std::optional<float> width);

private:
    static void Arrange(Element& element, const base::Rect& box, std::vector<base::Ref<Element>>& moved);
};

}  // namespace engine
