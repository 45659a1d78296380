/*
 * Counts a round down from the moment play begins and ends it at zero. Tick derives the remaining
 * time from a stored start time, and at zero it pauses the game and starts a short grace period,
 * after which JudgeTimeOut fails the level or offers a revive. The round time is computed afresh
 * on each use, so an upgrade or booster takes effect in the middle of a count.
 */
#include "holegame/flow/ui_hud_timer.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/timing/simple_timer.h"
#include "gameplay/purchase/upgrade.h"
#include "holegame/boosters/ui_booster_screen.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/ui_revive_screen.h"
#include "holegame/hole/player_character.h"
#include "holegame/levels/level.h"
#include "holegame/services/ab_test_manager.h"
#include "holegame/skins/hole_skin.h"

namespace {

using engine::Time;

constexpr float PULSE_SECONDS = 10;
/// Lets what is falling arrive before the round is judged.
constexpr float GRACE_SECONDS = 1.5f;

std::string SecondsText(float seconds) { return base::GeneralText(seconds, base::Culture::Current()); }

void JudgeTimeOut() {
    // Swallowing the last object during the grace period wins the level and leaves PAUSED, and a
    // won round must not be failed here.
    if (GameEvents::state != GameEvents::State::PAUSED) return;
    if (GameManager::currentLevel()->levelIndex() < ABTestManager::firstReviveLevel) {
        GameEvents::EnterLevelComplete(GameEvents::FinishState::FAIL);
    } else {
        UIReviveScreen::instance->Show();
    }
}

}  // namespace

void UIHudTimer::Describe(base::TypeBuilder<UIHudTimer>& type) {
    type.Field("timer", &UIHudTimer::timer).Field("timerProgress", &UIHudTimer::timerProgress);
    type.Field("colorRamp", &UIHudTimer::colorRamp);
}

void UIHudTimer::OnCreate() {
    instance = this;
    GameEvents::onReset.Add(this, &UIHudTimer::OnReset);
    // Follows OnReset on the same event: that one hides the clock and clears the booster time,
    // this one shows it again with the full time.
    GameEvents::onReset.Add(this, &UIHudTimer::OnGameplayBegin);
    GameEvents::onEnterGameplay.Add(this, &UIHudTimer::OnGameplayBegin);
    GameEvents::onLevelFail.Add(this, &UIHudTimer::OnReset);
    GameEvents::onLevelWin.Add(this, &UIHudTimer::OnReset);
    GameEvents::onTimerRVWatched.Add(this, &UIHudTimer::OnTimerRVWatched);
    // Without a parent, the scale that PlayerCharacter::LateTick sets is not multiplied by another
    // object's.
    object().SetParent(nullptr);
    anim = GetComponentInChildren<engine::Animator>();
}

float UIHudTimer::roundTime() const {
    const base::Ref<HoleSkin> skin = HoleSkin::SelectedWith(HoleSkin::BuffType::TIMER);
    return RVTime + static_cast<float>(GameManager::instance()->timeUpgrade->GetAffect()) +
           (skin ? skin->timerBuff : 0);
}

void UIHudTimer::SetRoundTime() { timer->text = SecondsText(roundTime()); }

void UIHudTimer::OnReset() {
    anim->Play("Idle");
    object().SetActive(false);
    RVTime = 0;
}

void UIHudTimer::OnGameplayBegin() {
    object().SetActive(true);
    anim->Play("Idle");
    // After a revive this grants the whole round time again, booster included, since RVTime is
    // cleared in OnReset alone.
    startTime = Time::time();
    SetRoundTime();
    ShowRing(1);
    // This method runs many times, but the listener must be added once.
    if (!std::exchange(_followsUpgrade, true)) {
        GameManager::instance()->timeUpgrade->onLevelChanged.Add(this, &UIHudTimer::SetRoundTime);
    }
}

void UIHudTimer::OnTimerRVWatched() {
    // Assigned and not added, so taking the booster twice still gives 8 seconds.
    RVTime = BOOSTER_SECONDS;
    SetRoundTime();
}

void UIHudTimer::Tick() {
    if (GameEvents::state != GameEvents::State::PLAYING) return;
    if (UIBoosterScreen::watchingRVforBoosters) {
        // Moves the start along with the clock, so the elapsed time stands still: start 10 at time
        // 14 becomes 11 at 15, still 4 seconds.
        startTime += Time::deltaTime();
        return;
    }

    const float total = roundTime();
    // Rounded up, so zero appears when the time has fully run out: 30 seconds less 12.3 shows 18.
    // The maximum keeps a long frame from going below zero.
    const float remaining = std::max(std::ceil(total - (Time::time() - startTime)), 0.0f);
    timer->text = SecondsText(remaining);
    ShowRing(total > 0 ? base::Clamp01(remaining / total) : 0);
    if (remaining <= PULSE_SECONDS) anim->Play("Pulse");
    if (remaining > 0) return;

    // Leaving PLAYING makes the next Tick return early, so a single grace timer is created.
    GameEvents::EnterPaused();
    QAL::SimpleTimer::Create(GRACE_SECONDS, JudgeTimeOut);
}

void UIHudTimer::LateTick() {
    const base::Ref<PlayerCharacter> hole = PlayerCharacter::localPlayer;
    if (hole && hole->timerMarker) object().setPosition(hole->timerMarker->position());
    // The clock belongs to the round: in the menu and the skins' preview it would float behind their titles.
    const bool inRound =
        GameEvents::state == GameEvents::State::PLAYING || GameEvents::state == GameEvents::State::PAUSED;
    if (const auto canvas = GetComponent<engine::Canvas>()) canvas->setEnabled(inRound);
}

void UIHudTimer::ShowRing(float shareLeft) {
    if (!timerProgress) return;
    timerProgress->fillAmount = shareLeft;
    timerProgress->color = colorRamp.Evaluate(1 - shareLeft);
}
