#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"

namespace QAL {

class BaseAICharacter;

class IJob {
public:
    virtual ~IJob() = default;

    /// Also when it becomes current again after a pause.
    virtual void OnBegin() = 0;
    virtual void Update() = 0;
    virtual void OnCompleted() = 0;
    virtual void OnPaused() = 0;
};

/// What a job tells whoever assigned it. Each may be empty.
struct JobCallbacks {
    base::Action<> onComplete;
    base::Action<> onPaused;
    base::Action<> onCancelled;
};

/// One thing for an AI character to do.
class BaseJob : public base::Object, public IJob {
public:
    enum class JobState { NONE, ACTIVE, PAUSED, COMPLETED, CANCELLED };

    virtual std::string GetName() const = 0;
    void OnBegin() override {}
    void Update() override {}
    void OnCompleted() override { Run(_callbacks.onComplete); }
    void OnPaused() override { Run(_callbacks.onPaused); }
    virtual void OnCancelled() { Run(_callbacks.onCancelled); }

    JobState state() const { return _state; }
    /// Ends the present run of the job: what that has scheduled is dropped.
    void SetState(JobState state);
    void Complete() { SetState(JobState::COMPLETED); }

    void AddJobLog(std::string text) { Log.push_back(std::move(text)); }
    std::string fullLog() const;
    void ClearLog() { Log.clear(); }
    void SetJobStatus(const std::string& key, const auto& value) { Status.Set(key, fmt::format("{}", value)); }

    std::vector<std::string> Log;
    base::OrderedMap<std::string, std::string> Status;
    base::Ref<BaseAICharacter> owner;
    int priority = 0;
    std::string id;

protected:
    explicit BaseJob(JobCallbacks callbacks = {}) : _callbacks(std::move(callbacks)) {}

    /// Runs `action` after real seconds, if this run of the job lasts that long.
    void Later(float seconds, base::Action<> action);
    /// Logs only for an owner that has `debug` on.
    void Debug(std::string_view message) const;

private:
    static void Run(const base::Action<>& callback) {
        if (callback) callback();
    }

    JobCallbacks _callbacks;
    JobState _state = JobState::NONE;
    int _run = 0;
};

}  // namespace QAL
