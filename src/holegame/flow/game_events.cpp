/*
 * Moves the game from state to state and tells listeners about it through events. An entry goes
 * through Enter, which stores the new state and reports whether it differs from the old one, so a
 * repeated request raises nothing and listeners already see the new state.
 */
#include "holegame/flow/game_events.h"

#include "engine/scene/time.h"
#include "framework/timing/invoker.h"
#include "holegame/levels/level_database.h"
#include "holegame/map/screen_level_progress.h"
#include "holegame/map/screen_map_graph.h"
#include "holegame/serving/end_game_scene.h"
#include "holegame/tutorials/spotlight_tutorials.h"

namespace {

using engine::Time;

void SetPace(float scale) {
    Time::setTimeScale(scale);
    // A scale of 0 keeps the last step, since physics cannot advance by steps of zero. At 0.5 the
    // step halves too, so physics runs as often per real second.
    if (scale > 0) Time::setFixedDeltaTime(scale * Time::DEFAULT_FIXED_DELTA_TIME);
}

bool IsPlayBlocked() {
    return (ScreenLevelProgress::instance && ScreenLevelProgress::instance->IsProgressionScreenActive()) ||
           (UIUpgradeFTUE::instance && UIUpgradeFTUE::instance->panel->activeSelf()) ||
           (ScreenMapGraph::instance && ScreenMapGraph::instance->ProgressionScreenActive());
}

}  // namespace

void GameEvents::EnterReset(bool destroyModel) {
    if (!Enter(State::MENU)) return;
    if (destroyModel) EndGameScene::DeleteModel();
    LevelDatabase::LatchEasyMode();
    onReset.Raise();
    SetPace(1);
}

void GameEvents::ForceReset() {
    // Coming from INIT, the reset gets past Enter even in the menu.
    state = State::INIT;
    EnterReset(true);
}

void GameEvents::EnterGameplay() {
    // The block is tested first, because Enter would already have changed the state.
    if (!IsPlayBlocked() && Enter(State::PLAYING)) onEnterGameplay.Raise();
}

void GameEvents::EnterPaused() {
    if (Enter(State::PAUSED)) onEnterPaused.Raise();
}

void GameEvents::EnterLevelComplete(FinishState finishState) {
    if (!Enter(State::COMPLETE)) return;
    // A level that comes round again starts without a mark.
    if (finishState == FinishState::WIN) LevelDatabase::currentLevel()->setBestScore(0);
    onLevelComplete.Raise(finishState);
    (finishState == FinishState::WIN ? onLevelWin : onLevelFail).Raise();
}

void GameEvents::EnterProgressReview() {
    if (Enter(State::PROGRESS_REVIEW)) onEnterProgressReview.Raise();
}

void GameEvents::SetSlowMo(float time, float slow) {
    SetPace(slow);
    QAL::CInvoker::InvokeDelayed([] { SetPace(1); }, time);
}
