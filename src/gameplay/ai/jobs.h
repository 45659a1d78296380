#pragma once

#include <optional>

#include "base/math/vector.h"
#include "gameplay/ai/base_job.h"

namespace engine {
class SceneObject;
}

namespace QAL {

class IdleJob : public BaseJob {
public:
    static constexpr float FOREVER = -1;

    explicit IdleJob(float seconds = FOREVER) : idleTime(seconds) {}

    std::string GetName() const override { return "Idle Job"; }
    void OnBegin() override;

    float idleTime;  ///< Real seconds, counted anew after a pause.
};

class WaitJob : public BaseJob {
public:
    explicit WaitJob(std::function<bool()> test, JobCallbacks callbacks = {})
        : BaseJob(std::move(callbacks)), testCompleteFunction(std::move(test)) {}

    std::string GetName() const override { return "Wait Job"; }
    void Update() override;

    std::function<bool()> testCompleteFunction;
};

/// What the two ways of walking share.
class MoveJob : public BaseJob {
public:
    std::optional<base::Vec3> desiredEndDirection;
    float radialThreshhold = 1;  ///< How near counts as there.
    bool isMoving = false;

protected:
    using BaseJob::BaseJob;

    void StartMoving();
    /// Counts this frame, and looks for a new path after half a second.
    void CountIdleFrame(std::string_view repathMessage);

private:
    float idleTime = 0;
};

/// Follows an object, and is done when it is near it or the object is gone.
class MoveToObjectJob : public MoveJob {
public:
    explicit MoveToObjectJob(base::Ref<engine::SceneObject> target, JobCallbacks callbacks = {})
        : MoveJob(std::move(callbacks)), targetObject(target) {}

    std::string GetName() const override { return "Move To Object"; }
    void OnBegin() override;
    void Update() override;
    void OnPaused() override;

    base::Ref<engine::SceneObject> targetObject;
};

class MoveToPointJob : public MoveJob {
public:
    explicit MoveToPointJob(base::Vec3 target, JobCallbacks callbacks = {})
        : MoveJob(std::move(callbacks)), targetPoint(target) {}

    std::string GetName() const override { return "Move To Point "; }
    void OnBegin() override;
    void Update() override;
    void OnPaused() override;

    base::Vec3 targetPoint;
    base::Ref<engine::SceneObject> desiredEndTarget;  ///< What to look at in the end. May be absent.

private:
    base::Vec3 lastCheckedPosition;
};

}  // namespace QAL
