#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// The multiplier dial, whose pointer sweeps up and down once in two seconds.
class UIMoneySlider : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIMoneySlider>& type);

    float bonusMultiplier() const { return base::Lerp(1.5f, 4, bonusDt); }

    base::Ref<engine::Animator> sliderAnim;  ///< Its state "Dial" poses the pointer over `bonusDt`.
    bool isAnimating = true;
    float bonusDt = 0;

private:
    void Tick() override;

    bool _isFalling = false;
};
