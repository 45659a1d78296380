#pragma once

#include "engine/scene/component.h"
#include "gameplay/ai/base_job.h"

namespace QAL {

/// Runs one job of its character at a time: the one with the highest priority.
class CharacterJobManager : public engine::Component {
public:
    /// Pauses a current job of lower priority. Any other refuses the new job, or with the flag off just waits.
    bool Assign(base::Shared<BaseJob> job, int priority, std::string id, bool returnFalseIfHasHigherOrSamePriorityJob);
    void CancelActiveJob();
    void CancelAllJobs();
    /// The old job hears of its completion after the next has begun.
    void LoadNextJob(bool callCompletedOnOldJob);
    void SetActiveJob(base::Shared<BaseJob> job);
    base::Shared<BaseJob> CurrentJob() const { return currentJob; }

    base::Event<> onCurrentJobComplete;
    std::vector<base::Shared<BaseJob>> jobs;  ///< The current one included.

private:
    void OnCreate() override;
    void Tick() override;

    base::Ref<BaseAICharacter> owner;
    base::Shared<BaseJob> currentJob;
};

}  // namespace QAL
