#pragma once

#include "gameplay/ai/character_job_manager.h"
#include "gameplay/character/base_character.h"

namespace engine {
class CharacterController;
class NavMeshAgent;
}  // namespace engine

namespace QAL {

/// A character that acts through jobs, and walks with a navigation agent or a character controller.
class BaseAICharacter : public GameCharacter {
public:
    static void Describe(base::TypeBuilder<BaseAICharacter>& type);

    /// False when the current job has the same priority or a higher one.
    virtual bool AssignJob(base::Shared<BaseJob> job, int priority = 0, std::string id = "");
    virtual void CancelActiveJob() { jobManager->CancelActiveJob(); }
    virtual void CancelAllJobs() { jobManager->CancelAllJobs(); }
    std::string currentJobID() const { return jobManager->CurrentJob() ? jobManager->CurrentJob()->id : ""; }
    int currentJobPriority() const { return jobManager->CurrentJob() ? jobManager->CurrentJob()->priority : 0; }

    void SetSpeedModifier(float modifier);
    void Teleport(base::Vec3 position) override;

    bool debug = false;  ///< Has the jobs log what goes wrong.
    // Either may be absent.
    base::Ref<engine::NavMeshAgent> agent;
    base::Ref<engine::CharacterController> controller;
    base::Ref<CharacterJobManager> jobManager;

protected:
    BaseAICharacter() = default;

    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;

private:
    float smoothedVelocity = 0;
};

class AICharacter : public BaseAICharacter {};

}  // namespace QAL
