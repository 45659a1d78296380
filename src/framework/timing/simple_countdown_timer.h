#pragma once

#include "framework/core/singletons.h"
#include "framework/timing/pooled_schedule.h"

namespace QAL {

/// Counts whole seconds of game time down to zero. Each second begins in the frame that ended the last.
class SimpleCountdownTimer : public SafeInstancedManagerBehaviour<SimpleCountdownTimer> {
public:
    static constexpr int MAX_TIMERS = 200;  ///< Made at the start; the pool grows beyond.

    struct Timer : ScheduledRecord {
        void Cancel() { isCancelled = isFinished = true; }

        /// From 1 at the start to 0 at the end.
        float dt() const;
        float inverseDt() const { return 1 - dt(); }
        /// Such as "1:15".
        std::string timeRemainingString() const;
        std::string timeRemainingStringSecondsOnly() const { return std::to_string(remainingSeconds); }

        void OnDropped();

        int remainingSeconds = 0;
        int totalSeconds = 0;
        float lastTick = 0;
        base::Action<Timer&> onTick;
        bool isFinished = false;
    };

    /// `onTick` runs at once, with the start value, and then every second.
    static base::Ref<Timer> Create(int seconds, base::Action<Timer&> onTick = nullptr,
                                   base::Action<> onComplete = nullptr, std::string tag = "");
    /// Misses the countdowns that were created since the last tick.
    static void CancelTimers(std::string_view tag);

    int numTimers() const { return static_cast<int>(timers.active().size()); }

private:
    void OnCreate() override { timers.Reserve(MAX_TIMERS); }
    void Tick() override;

    PooledSchedule<Timer> timers;
};

}  // namespace QAL
