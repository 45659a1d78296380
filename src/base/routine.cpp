#include "base/routine.h"

#include "base/error.h"

namespace base {

class RunningRoutine {
public:
    RunningRoutine(const Object* owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    bool isRunning() const { return !hasEnded && (owner || !owner.identity().isSet()); }

    Ref<const Object> owner;
    Routine routine;
    detail::RoutineCursor cursor;
    bool hasEnded = false;
};

bool RoutineHandle::isRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->isRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->hasEnded = true;
}

RoutineHandle RoutineRunner::Start(const Object* owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    running->routine._handle.promise().cursor = &running->cursor;
    running->cursor.innermost = running->routine._handle;
    _routines.push_back(running);
    if (running->isRunning()) Advance(*running);

    RoutineHandle handle;
    handle._routine = running;
    return handle;
}

void RoutineRunner::Resume(RoutinePhase phase) {
    // Routines started meanwhile lie beyond `count` and wait for the next round.
    for (size_t index = 0, count = _routines.size(); index < count; ++index) {
        RunningRoutine& running = *_routines[index];
        Wait* wait = running.cursor.wait;
        if (!running.isRunning() || !wait || wait->phase() != phase) continue;

        bool isOver = false;
        if (!Guarded("a routine's wait", running.owner.get(), [&] { isOver = wait->IsOver(); }))
            running.hasEnded = true;
        if (isOver) Advance(running);
    }
}

void RoutineRunner::StopAll(const Object* owner) {
    for (const auto& running : _routines) {
        if (running && running->owner == owner) running->hasEnded = true;
    }
}

void RoutineRunner::Sweep() {
    // Freeing a routine runs the destructors of its locals, which may start others: take it off the list first.
    for (size_t index = 0; index < _routines.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (!_routines[index]->isRunning()) std::exchange(_routines[index], nullptr).reset();
    }
    std::erase(_routines, nullptr);
}

void RoutineRunner::Advance(RunningRoutine& running) {
    running.cursor.wait = nullptr;
    running.cursor.innermost.resume();
    if (!running.routine._handle.done()) return;

    running.hasEnded = true;
    Guarded("a routine", running.owner.get(), [&] { running.routine.await_resume(); });
}

}  // namespace base
