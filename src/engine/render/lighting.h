#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// One sun, and a cool shade where it does not reach.
struct Light {
    static void Describe(base::TypeBuilder<Light>& type);

    base::Vec3 direction{0.5f, -1, 0.15f};  ///< That the light travels in; always downward.
    base::Color sunColor{1, 0.99f, 0.96f, 1};
    base::Color shadeColor{0.72f, 0.66f, 0.8f, 1};
    base::Color shadowColor{0.1f, 0.1f, 0.42f, 0.28f};
    float groundHeight = 0;  ///< Where shadows lie.
};

/// Replaces the default light while it is active. Of several, the one activated last holds.
class Lighting : public BuiltInComponent, public Light {
public:
    static void Describe(base::TypeBuilder<Lighting>& type);

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace engine
