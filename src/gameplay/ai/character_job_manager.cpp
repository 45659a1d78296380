/*
 * Keeps the assigned jobs in a list and updates the current one each frame. A job only marks
 * itself completed; the next check in `Tick` removes it and resumes the highest priority left.
 * Callbacks may assign or cancel jobs, so the methods hold their own reference to a job while
 * calling it.
 */
#include "gameplay/ai/character_job_manager.h"

#include "gameplay/ai/base_ai_character.h"

namespace QAL {

using base::Shared;

using JobState = BaseJob::JobState;

void CharacterJobManager::OnCreate() { owner = GetComponent<BaseAICharacter>(); }

void CharacterJobManager::Tick() {
    if (!owner || !currentJob) return;
    if (const Shared<BaseJob> job = currentJob; job->state() == JobState::ACTIVE) job->Update();
    // Read again, because the update may have replaced or cancelled the job. Completion by a
    // delayed action is picked up here too.
    if (!currentJob || currentJob->state() != JobState::COMPLETED) return;
    LoadNextJob(true);
    onCurrentJobComplete.Raise();
}

bool CharacterJobManager::Assign(Shared<BaseJob> job, int priority, std::string id,
                                 bool returnFalseIfHasHigherOrSamePriorityJob) {
    job->owner = owner;
    job->id = std::move(id);
    job->priority = priority;
    if (const Shared<BaseJob> old = currentJob; old && old->priority < priority) {
        old->SetState(JobState::PAUSED);
        // Must come before the new job begins: a paused move clears the agent's path, which would
        // otherwise wipe out the new destination.
        old->OnPaused();
    } else if (old && returnFalseIfHasHigherOrSamePriorityJob) {
        return false;
    }
    jobs.push_back(job);
    SetActiveJob(std::move(job));
    return true;
}

void CharacterJobManager::SetActiveJob(Shared<BaseJob> job) {
    // A job that is pushed aside keeps its state, but what it has scheduled must not act for it meanwhile.
    if (currentJob) currentJob->SetState(currentJob->state());
    currentJob = job;
    job->SetState(JobState::ACTIVE);
    job->OnBegin();
}

void CharacterJobManager::LoadNextJob(bool callCompletedOnOldJob) {
    const Shared<BaseJob> old = std::exchange(currentJob, nullptr);
    std::erase(jobs, old);
    // Among equals the earliest in the list wins: priorities 1, 2, 2 resume the second entry.
    if (!jobs.empty()) SetActiveJob(*std::ranges::max_element(jobs, {}, [](const auto& job) { return job->priority; }));
    if (old && callCompletedOnOldJob) old->OnCompleted();
}

void CharacterJobManager::CancelActiveJob() {
    const Shared<BaseJob> job = currentJob;
    if (!job) return;
    job->SetState(JobState::CANCELLED);
    job->OnCancelled();
    // Its callback may have put a new job in its place.
    job == currentJob ? LoadNextJob(false) : static_cast<void>(std::erase(jobs, job));
}

void CharacterJobManager::CancelAllJobs() {
    currentJob = nullptr;
    // The list is emptied before the callbacks run, so a job they assign is neither cancelled here
    // nor added to the list being walked.
    for (const Shared<BaseJob>& job : std::exchange(jobs, {})) {
        job->SetState(JobState::CANCELLED);
        job->OnCancelled();
    }
}

}  // namespace QAL
