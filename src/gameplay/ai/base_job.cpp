/*
 * Numbers the runs of a job, so that a delayed action can tell whether the run that scheduled it
 * still lasts.
 */
#include "gameplay/ai/base_job.h"

#include "framework/timing/invoker.h"
#include "gameplay/ai/base_ai_character.h"

namespace QAL {

void BaseJob::SetState(JobState state) {
    _state = state;
    ++_run;
}

std::string BaseJob::fullLog() const {
    std::string text;
    for (const std::string& line : Log) text += line + '\n';
    return text;
}

// An action scheduled in run 3 is dropped once a pause makes it 4, even if the job has resumed as
// run 5 by then.
void BaseJob::Later(float seconds, base::Action<> action) {
    const auto runIfCurrent = [this, run = _run, action = std::move(action)] {
        if (run == _run && owner) action();
    };
    CInvoker::InvokeDelayed(base::WhileAlive(this, runIfCurrent), seconds);
}

void BaseJob::Debug(std::string_view message) const {
    if (owner->debug) base::Log(base::LogLevel::Info, message);
}

}  // namespace QAL
