#pragma once

#include "base/event.h"

namespace engine {
class SceneObject;
}

/// The game's state machine and notice board. Entering the state that the game is in already does nothing.
class GameEvents {
public:
    enum class State {
        INIT,
        MENU,
        PLAYING,
        PAUSED,    ///< The round's time is up. Physics and game time run on.
        COMPLETE,  ///< Serving, and the result.
        PROGRESS_REVIEW,
    };
    enum class FinishState { WIN, FAIL };

    /// Back to the menu over a fresh level. `destroyModel` first destroys the objects of the one that was played.
    static void EnterReset(bool destroyModel);
    /// Like `EnterReset(true)`, but also from the menu: for when the current level has changed under it.
    static void ForceReset();
    /// Refused, silently, while the map, the level select or the upgrade tutorial is up.
    static void EnterGameplay();
    static void EnterPaused();
    static void EnterLevelComplete(FinishState finishState);
    static void EnterProgressReview();

    // These only raise their event.
    static void EnterSkinShop() { onEnterSkinShop.Raise(); }
    static void EnterConsumeBlock(base::Ref<engine::SceneObject> block) { onConsumeBlock.Raise(block); }
    static void EnterHoleLevelUp() { onHoleLevelUp.Raise(); }
    static void EnterTimerRVWatched() { onTimerRVWatched.Raise(); }

    /// Runs the game at `slow` times its speed for `time` real seconds.
    static void SetSlowMo(float time, float slow);

    static inline State state = State::INIT;

    static inline base::Event<> onReset;
    static inline base::Event<> onEnterGameplay;  ///< Also after a revive.
    static inline base::Event<> onEnterPaused;
    static inline base::Event<FinishState> onLevelComplete;  ///< Before one of the next two.
    static inline base::Event<> onLevelWin;
    static inline base::Event<> onLevelFail;
    static inline base::Event<> onEnterProgressReview;
    static inline base::Event<> onEnterSkinShop;
    /// With the swallowed object, which is inactive by then.
    static inline base::Event<base::Ref<engine::SceneObject>> onConsumeBlock;
    static inline base::Event<> onHoleLevelUp;
    static inline base::Event<> onTimerRVWatched;  ///< The extra-time booster was taken.

private:
    static bool Enter(State next) { return std::exchange(state, next) != next; }
};
