/*
 * Shows the seconds left by turning the progress of a linear tween into a label text, then runs
 * the caller's action and hides the object.
 */
#include "framework/services/ui_countdown.h"

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/ui/label.h"
#include "framework/tween/simple_animation.h"

namespace QAL::Ads {

void UICountdown::Describe(base::TypeBuilder<UICountdown>& type) { type.Field("timer", &UICountdown::timer); }

void UICountdown::OnCreate() {
    // An object that was authored inactive is created by its first countdown.
    if (!_isShowing) object().SetActive(false);
}

void UICountdown::ShowCountdown(float time, base::Action<> callback) {
    _isShowing = true;
    object().SetActive(true);

    const auto count = base::WhileAlive(this, [this, time](float progress) {
        timer->text = (time < 10 ? ":0" : ":") + base::FixedText((1 - progress) * time, 0);
    });
    SimpleAnimation::AnimateLinear(time, count, [self = base::Ref(this), callback = std::move(callback)] {
        // The flag is cleared before the callback, which may start the next countdown and set it
        // again; the last line then leaves the object active. The callback runs even when this
        // component has gone.
        if (self) self->_isShowing = false;
        if (callback) callback();
        if (self && !self->_isShowing) self->object().SetActive(false);
    });
}

}  // namespace QAL::Ads
