/*
 * Turns the number of swallowed pieces into a share from 0 to 1, which drives the slider, the
 * silhouette's fill and the percentage. Each swallow may also raise the best score stored in the
 * level. The mark for that score moves only on a reset, so during a round it still shows the best
 * from before.
 */
#include "holegame/ui/ui_level_progress_bar.h"

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/hole/player_character.h"
#include "holegame/levels/level_database.h"

namespace {

/// Only the win is 100.
std::string PercentText(float share) { return fmt::format("{}%", std::min(base::RoundToInt(share * 100), 99)); }

}  // namespace

void UILevelProgressBar::Describe(base::TypeBuilder<UILevelProgressBar>& type) {
    using Self = UILevelProgressBar;
    type.Field("progressNumber", &Self::progressNumber).Field("leftNumber", &Self::leftNumber);
    type.Field("rightNumber", &Self::rightNumber).Field("attemptCount", &Self::attemptCount);
    type.Field("foodItem", &Self::foodItem).Field("currentProgressHandle", &Self::currentProgressHandle);
    type.Field("bestProgressHandle", &Self::bestProgressHandle);
    type.Field("silhouetteFoodIconFill", &Self::silhouetteFoodIconFill);
}

void UILevelProgressBar::OnCreate() {
    // Must be found before OnReset runs below, which already sets its value.
    slider = GetComponentInChildren<engine::Slider>();
    GameEvents::onReset.Add(this, &UILevelProgressBar::OnReset);
    GameEvents::onConsumeBlock.Add(this, &UILevelProgressBar::OnProgress);
    OnReset();
}

void UILevelProgressBar::OnActivate() {
    progressNumber->text = "0";
    ShowLevelNumbers();
    silhouetteFoodIconFill->fillAmount = 0;
}

void UILevelProgressBar::OnReset() {
    const base::Ref<Level> level = LevelDatabase::currentLevel();
    currentProgressHandle->SetActive(false);
    slider->setValue(0);
    silhouetteFoodIconFill->fillAmount = 0;
    progressNumber->text = "0%";
    ShowLevelNumbers();
    // The stored number counts past attempts, so 0 reads "ATTEMPT: 1". Widening it first keeps the
    // addition from overflowing.
    attemptCount->text = fmt::format("ATTEMPT: {}", int64_t{level->numAttempts()} + 1);
    foodItem->text = level->FoodName;
    bestProgressHandle->object().SetActive(level->bestScore() > 0);
    SetBestScore(level->bestScore());
}

void UILevelProgressBar::OnProgress() {
    // The swallow being reported is not yet in the count, so the total is lowered by one to match.
    // With 50 objects the first swallow gives 0 / 49 and the last 49 / 49, which is 1. A level
    // with a single object has 0 steps and goes straight to 1 without dividing.
    const int steps = GameManager::currentObjectGroupInstance->totalNumObjects() - 1;
    const float progress =
        steps > 0 ? base::Clamp01(static_cast<float>(PlayerCharacter::numPiecesCollected) / steps) : 1;
    slider->setValue(progress);
    silhouetteFoodIconFill->fillAmount = progress;
    // 25 of 49 steps reads 51%, while 49 of 49 is held at 99%.
    progressNumber->text = PercentText(progress);
    currentProgressHandle->SetActive(true);

    const base::Ref<Level> level = LevelDatabase::currentLevel();
    // The best score only rises here; a worse round leaves it as it was.
    if (progress > level->bestScore()) level->setBestScore(progress);
}

void UILevelProgressBar::SetBestScore(float p) {
    // Anything not above 0, NaN included, becomes 0, and anything above 1 becomes 1.
    p = p > 0 ? std::min(p, 1.0f) : 0;
    // Both anchor points share the same x, so a share of 0.25 puts the mark a quarter of the way
    // along, over the full height.
    bestProgressHandle->setAnchor({{p, 0}, {p, 1}});
    bestProgressHandle->GetComponentInChildren<engine::Label>()->text = PercentText(p);
}

void UILevelProgressBar::sdfsdf() {
    // Has to come first, as it puts the mark back to the stored score.
    OnReset();
    SetBestScore(0.5f);
}

void UILevelProgressBar::ShowLevelNumbers() {
    const int64_t index = LevelDatabase::currentLevelIndex();
    leftNumber->text = std::to_string(index + 1);
    rightNumber->text = std::to_string(index + 2);
}
