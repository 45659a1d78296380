#pragma once

#include <optional>

#include "base/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace engine {

/// Gives the rectangle beside it another place and size while the window is wider than it is tall, and puts them
/// back when it is not, so that a screen built for a phone can lay out in columns on a desktop's window.
class LandscapeRect final : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<LandscapeRect>& type);

    std::optional<base::Vec2> at;    ///< Where the pivot is, from the anchor; as it was in portrait when absent.
    std::optional<base::Vec2> size;  ///< Likewise.
    std::optional<Insets> margin;    ///< From the anchors, along the axes that stretch; likewise.

private:
    void OnCreate() override;
    void OnActivate() override { Apply(); }
    void Apply();

    base::Vec2 _portraitAt;
    base::Vec2 _portraitSize;
    Insets _portraitMargin;
    bool _isLandscape = false;
};

}  // namespace engine
