/*
 * Turns swallowed objects into size levels and turns the level into the numbers that the hole's
 * scale, speed and view are built on. Each consume event advances a count; when it is full, the
 * level and the curve position go up together and the level-up event is raised. The level is
 * static, while the curve position belongs to the instance that `OnCreate` publishes. A reset
 * clears the counts before the player takes its scale from them.
 */
#include "holegame/hole/ui_hole_size_progress.h"

#include "engine/ui/ui_image.h"
#include "gameplay/purchase/upgrade.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/hole/player_character.h"
#include "holegame/levels/level.h"
#include "holegame/services/ab_test_manager.h"

void UIHoleSizeProgress::Describe(base::TypeBuilder<UIHoleSizeProgress>& type) {
    type.Field("fill", &UIHoleSizeProgress::fill);
}

void UIHoleSizeProgress::OnCreate() {
    Instance = this;
    GameEvents::onReset.Add(this, &UIHoleSizeProgress::OnReset);
    GameEvents::onConsumeBlock.Add(this, &UIHoleSizeProgress::UpdateProgress);
}

float UIHoleSizeProgress::sizeDelta() {
    // With level 3, an upgrade effect of 1 and a 20 percent skin this gives 0.4, then 0.48, before
    // the multiplier. Nothing clamps the result, so it can pass 1.
    auto size = static_cast<float>(level + GameManager::instance()->sizeUpgrade->GetAffect()) / maxLevel;
    if (const auto skin = HoleSkin::SelectedWith(HoleSkin::BuffType::SIZE)) size += size * skin->sizePercent / 100;
    return size * ABTestManager::sizeMultipler;
}

bool UIHoleSizeProgress::UsesCurves() {
    // Position 5 is reached at level 4. `Instance` is tested first because it is null until
    // `OnCreate` has run.
    constexpr int FIRST_CURVED_CHUNK = 5;
    return Instance && Instance->chunk >= FIRST_CURVED_CHUNK && GameManager::currentLevel()->usesScaleExpo;
}

float UIHoleSizeProgress::scaleMultipler() {
    return UsesCurves() ? GameManager::currentLevel()->scaleExoCurve.Evaluate(Instance->chunk) : 1;
}

float UIHoleSizeProgress::scaledFOV() {
    // The marker means that no curve applies, so a caller must test for it before using the result
    // as an angle.
    if (!UsesCurves()) return NO_FIELD_OF_VIEW;
    base::LogInfo("chunk: {}", Instance->chunk);
    return GameManager::currentLevel()->cameraScaleCurve.Evaluate(Instance->chunk);
}

void UIHoleSizeProgress::UpdateProgress() {
    // For 95 objects this is 9 + 1 = 10 swallows a level. The added one keeps the divisor above
    // zero when there are fewer than ten objects.
    const int swallowsPerLevel = GameManager::currentObjectGroupInstance->totalNumObjects() / maxLevel + 1;
    if (++levelProgress >= swallowsPerLevel) {
        levelProgress = 0;
        ++level;
        ++chunk;
        // Raised after the counts have moved, so that listeners read the new level.
        GameEvents::EnterHoleLevelUp();
    }
    fill->fillAmount = static_cast<float>(levelProgress) / swallowsPerLevel;
}

void UIHoleSizeProgress::OnReset() {
    fill->fillAmount = 0;
    levelProgress = 0;
    level = 0;
    chunk = 1;
    // Must come last: the scale follows `level`, which still held the old attempt's value until
    // now.
    PlayerCharacter::localPlayer->RefreshScale();
}
