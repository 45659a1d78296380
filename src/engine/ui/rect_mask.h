#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Clips the pictures and the presses of an object and its descendants to its rectangle.
class RectMask final : public Widget {
public:
    void Influence(WidgetContext& context) const override;
};

}  // namespace engine
