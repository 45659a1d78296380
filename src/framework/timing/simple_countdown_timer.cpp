/*
 * Counts down in steps of one second. Create fills a pooled record and reports the start value;
 * Tick takes one off once a second of game time has passed since the last step. When nothing
 * remains, onComplete runs and the schedule drops the record.
 */
#include "framework/timing/simple_countdown_timer.h"

#include "engine/scene/time.h"
#include "framework/timing/simple_timer.h"

namespace QAL {

using engine::Time;

float SimpleCountdownTimer::Timer::dt() const {
    // The cast avoids an integer division: 15 of 60 seconds give 0.25, not 0. A total of 0 gives 0
    // instead of a division by zero.
    return totalSeconds == 0 ? 0 : base::Clamp01(static_cast<float>(remainingSeconds) / totalSeconds);
}

std::string SimpleCountdownTimer::Timer::timeRemainingString() const { return MinutesAndSeconds(remainingSeconds); }

void SimpleCountdownTimer::Timer::OnDropped() {
    onTick = nullptr;
    isFinished = true;
}

base::Ref<SimpleCountdownTimer::Timer> SimpleCountdownTimer::Create(int seconds, base::Action<Timer&> onTick,
                                                                    base::Action<> onComplete, std::string tag) {
    PooledSchedule<Timer>& timers = instance()->timers;
    Timer& timer = timers.Take(std::move(tag), std::move(onComplete));
    timer.onTick = std::move(onTick);
    timer.remainingSeconds = timer.totalSeconds = seconds;
    timer.lastTick = Time::time();
    // If this first call throws, the cancelled record is still added, so that the next tick can
    // return it to the pool without running onComplete.
    if (timer.onTick && !base::Guarded("a countdown", nullptr, [&] { timer.onTick(timer); })) timer.Cancel();
    return timers.Add(timer);
}

void SimpleCountdownTimer::CancelTimers(std::string_view tag) { instance()->timers.CancelTagged(tag); }

void SimpleCountdownTimer::Tick() {
    timers.Tick("a countdown", [](Timer& timer) {
        if (timer.isCancelled) return true;
        if (Time::time() - timer.lastTick < 1) return false;
        // A long frame takes off one second only, even if it lasted three.
        timer.lastTick = Time::time();
        --timer.remainingSeconds;
        if (timer.onTick) timer.onTick(timer);
        if (timer.remainingSeconds > 0) return false;
        if (timer.onComplete) timer.onComplete();
        return true;
    });
}

}  // namespace QAL
