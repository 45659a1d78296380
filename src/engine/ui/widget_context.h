#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "base/math/vector.h"

namespace engine {

class Widget;

/// What a widget inherits from its own object and from those above it.
struct WidgetContext {
    /// Beyond this many, a mask takes the place of the outermost.
    static constexpr size_t MAX_MASKS = 4;

    void AddMask(const Widget& mask) {
        if (_maskCount == MAX_MASKS) std::shift_left(_masks.begin(), _masks.end(), 1);
        _maskCount = std::min(_maskCount + 1, MAX_MASKS);
        _masks[_maskCount - 1] = &mask;
    }
    std::span<const Widget* const> masks() const { return {_masks.data(), _maskCount}; }

    /// Moves the picture in the world, but not the area that takes presses.
    base::Mat4 nudge;
    float alpha = 1;
    int sortingOrder = 0;
    bool takesPresses = true;

private:
    std::array<const Widget*, MAX_MASKS> _masks{};
    size_t _maskCount = 0;
};

}  // namespace engine
