/*
 * Runs the countdown of a fullscreen test ad: Play takes a time hold, Tick advances the clock
 * while the hold is there, and both Skip and the end of the countdown finish through Close.
 */
#include "sandbox/ads/test_ad.h"

#include <algorithm>
#include <cmath>

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace sandbox {

void TestAd::Describe(base::TypeBuilder<TestAd>& type) { type.Method("Click", &TestAd::Click); }

void FullscreenTestAd::Describe(base::TypeBuilder<FullscreenTestAd>& type) {
    type.Base<TestAd>()
        .Field("countdown", &FullscreenTestAd::countdown)
        .Field("progress", &FullscreenTestAd::progress)
        .Method("Skip", &FullscreenTestAd::Skip);
}

void FullscreenTestAd::Play(float seconds) {
    _hold.emplace();
    _length = seconds;
    ShowProgress();
}

void FullscreenTestAd::Tick() {
    if (!_hold) return;
    // One long frame adds MAX_DELTA_TIME at most, so a stall does not eat up the countdown.
    _elapsed += std::min(engine::Time::unscaledDeltaTime(), engine::Time::MAX_DELTA_TIME);
    ShowProgress();
    if (_elapsed >= _length) Close(true);
}

void FullscreenTestAd::ShowProgress() {
    // Rounded up: with 4.2 seconds left the label reads 5.
    countdown->text = base::FixedText(std::ceil(std::max(_length - _elapsed, 0.0f)), 0);
    // A length of 0 takes the second branch, which avoids dividing by zero.
    progress->fillAmount = _elapsed < _length ? _elapsed / _length : 1;
}

void FullscreenTestAd::Close(bool wasFinished) {
    // The hold doubles as the guard: a second Close, or a Skip before Play, raises nothing.
    if (!_hold) return;
    _hold.reset();
    object().Destroy();
    onClosed.Raise(wasFinished);
}

}  // namespace sandbox
