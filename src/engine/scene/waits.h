#pragma once

#include <functional>

#include "base/routine.h"
#include "engine/scene/time.h"

// What a routine can wait for: `co_await engine::Seconds(1)`.

namespace engine {

/// Resumes after the ticks of the next frame.
class NextFrame : public base::Wait {
public:
    bool IsOver() override { return Time::frameCount() > _startFrame; }

private:
    int64_t _startFrame = Time::frameCount();
};

/// Resumes once this much game time has passed, in the next frame at the earliest.
class Seconds : public NextFrame {
public:
    explicit Seconds(double seconds) : _end(Time::timeAsDouble() + seconds) {}
    bool IsOver() override { return NextFrame::IsOver() && Time::timeAsDouble() >= _end; }

private:
    double _end;
};

/// Like `Seconds`, on real time.
class RealSeconds : public NextFrame {
public:
    explicit RealSeconds(double seconds) : _end(Time::realtimeAsDouble() + seconds) {}
    bool IsOver() override { return NextFrame::IsOver() && Time::realtimeAsDouble() >= _end; }

private:
    double _end;
};

/// Resumes after this frame has been drawn.
class EndOfFrame : public base::Wait {
public:
    EndOfFrame() : Wait(base::RoutinePhase::EndOfFrame) {}
    bool IsOver() override { return true; }
};

/// Resumes after the next physics step.
class NextPhysicsStep : public base::Wait {
public:
    NextPhysicsStep() : Wait(base::RoutinePhase::PhysicsStep) {}
    bool IsOver() override { return true; }
};

/// Goes on at once when the condition holds, else in the first frame in which it does.
class Until : public base::Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }
    bool await_ready() const { return _condition(); }

private:
    std::function<bool()> _condition;
};

}  // namespace engine
