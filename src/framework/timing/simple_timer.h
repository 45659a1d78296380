#pragma once

#include "framework/core/singletons.h"
#include "framework/timing/pooled_schedule.h"

namespace QAL {

/// One-shot timers on game time. They stand still while the application is paused or out of focus.
class SimpleTimer : public SafeInstancedManagerBehaviour<SimpleTimer> {
public:
    static constexpr int MAX_TIMERS = 4096;  ///< Made at the start; the pool grows beyond.

    struct Timer : ScheduledRecord {
        /// Works at once, also on a timer of this frame.
        void Cancel() { isCancelled = isFinished = true; }
        /// A new timer that is due `delay` seconds after this one, whether or not this one fires.
        base::Ref<Timer> Then(float delay, base::Action<> callback, std::string tag = "") const;

        /// Negative once it is overdue.
        float remainingTime() const;
        /// Such as "1:23".
        std::string timeRemainingString() const;
        /// Whole seconds, rounded up.
        std::string timeRemainingStringSeconds() const;

        void OnDropped() { isFinished = true; }

        float executionTime = 0;
        bool isFinished = false;
    };

    static base::Ref<Timer> Create(float delay, base::Action<> callback, std::string tag = "");
    /// Misses the timers that were created since the last tick.
    static void CancelTimers(std::string_view tag);

    void Pause();
    /// Moves every active timer on by the game time that has passed since `Pause`.
    void Unpause();
    int numTimers() const { return static_cast<int>(timers.active().size()); }

    void OnPauseChanged(bool isPaused) override { isPaused ? Pause() : Unpause(); }
    void OnFocusChanged(bool focused) override { OnPauseChanged(!focused); }

private:
    void OnCreate() override { timers.Reserve(MAX_TIMERS); }
    void Tick() override;

    PooledSchedule<Timer> timers;
    bool paused = false;
    float pauseTime = 0;
};

/// Minutes of the hour and seconds, such as "1:05". Hours are dropped.
std::string MinutesAndSeconds(double seconds);

}  // namespace QAL
