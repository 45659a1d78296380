#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// While enabled, draws a line around the meshes that were on and below its object when it was switched on.
class Outline : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<Outline>& type);

    static constexpr float REFERENCE_HEIGHT = 1920;

    base::Color color;
    float width = 6;  ///< In pixels of a screen that is `REFERENCE_HEIGHT` high.

private:
    void OnActivate() override;
};

}  // namespace engine
