/*
 * Sweeps `bonusDt` between 0 and 1 at one unit per second and poses the pointer from it.
 */
#include "holegame/serving/ui_money_slider.h"

#include "base/reflection/type_builder.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"

void UIMoneySlider::Describe(base::TypeBuilder<UIMoneySlider>& type) {
    type.Field("sliderAnim", &UIMoneySlider::sliderAnim);
}

void UIMoneySlider::Tick() {
    if (isAnimating) {
        const float end = _isFalling ? 0 : 1;
        bonusDt = base::MoveTowards(bonusDt, end, engine::Time::deltaTime());
        // MoveTowards stops exactly at `end`, so the comparison is reliable.
        if (bonusDt == end) _isFalling = !_isFalling;
    }
    sliderAnim->Play("Dial", 0, bonusDt);
}
