/*
 * Shows the share of served customers as a slider, a fill colour and a percentage, and empties
 * itself on a reset and at the end of a round.
 */
#include "holegame/serving/level_complete_tallly.h"

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "gameplay/economy/currency_util.h"
#include "holegame/flow/game_events.h"

void LevelCompleteTallly::Describe(base::TypeBuilder<LevelCompleteTallly>& type) {
    type.Field("progressSlider", &LevelCompleteTallly::progressSlider).Field("fill", &LevelCompleteTallly::fill);
    type.Field("gradient", &LevelCompleteTallly::gradient).Field("percentTXT", &LevelCompleteTallly::percentTXT);
}

void LevelCompleteTallly::OnCreate() {
    instance = this;
    for (auto* event : {&GameEvents::onReset, &GameEvents::onLevelFail, &GameEvents::onLevelWin}) {
        event->Add(this, &LevelCompleteTallly::OnReset);
    }
    percentTXT->object().SetActive(true);
}

void LevelCompleteTallly::SetProgressBarValue(float t) {
    fill->color = gradient.Evaluate(t);
    progressSlider->setValue(t);
    // Rounding to two decimals removes the float residue that repeated steps of a tenth leave:
    // three of them give 30, not 30.000001.
    percentTXT->text = QAL::NumberText(base::RoundHalfToEven(t * 100, 2)) + "%";
}

// Leaves the label blank instead of at 0%, and the fill keeps its last colour until the next
// SetProgressBarValue.
void LevelCompleteTallly::OnReset() {
    progressSlider->setValue(0);
    percentTXT->text.clear();
}
