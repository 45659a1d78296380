/*
 * Implements idling, waiting on a test and walking to an object or a point. The job manager calls
 * `OnBegin` at each start or resumption and `Update` each frame while the job is active. The walks
 * ask the agent for a path, retry after a delay when it refuses, and call `OnBegin` again to renew
 * the path.
 */
#include "gameplay/ai/jobs.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/time.h"
#include "framework/animation/character_animation.h"
#include "gameplay/ai/base_ai_character.h"
#include "gameplay/economy/currency_util.h"

namespace QAL {

using base::Vec3;

void IdleJob::OnBegin() {
    AddJobLog("Job Will Complete in " + NumberText(idleTime) + "seconds.");
    if (owner->animation) owner->animation->SetMovementAnimationSpeed(0);
    if (idleTime != FOREVER) Later(idleTime, [this] { Complete(); });
}

void WaitJob::Update() {
    if (testCompleteFunction()) Complete();
}

void MoveJob::StartMoving() {
    isMoving = true;
    idleTime = 0;
}

// Time adds up across calls until it passes half a second. `OnBegin` then asks for a fresh path,
// and `isMoving` stays false if none is found, so `Update` rests until a retry succeeds.
void MoveJob::CountIdleFrame(std::string_view repathMessage) {
    constexpr float REPATH_SECONDS = 0.5f;
    idleTime += engine::Time::deltaTime();
    if (idleTime <= REPATH_SECONDS) return;
    Debug(repathMessage);
    isMoving = false;
    OnBegin();
}

void MoveToObjectJob::OnBegin() {
    constexpr float RETRY_SECONDS = 1;
    if (!owner || !owner->agent || !owner->agent->enabled()) return;
    // A vanished target counts as completion, so `onComplete` must not assume that the target
    // exists.
    if (!targetObject) return Complete();
    if (owner->agent->SetDestination(targetObject->position())) return StartMoving();
    Debug("MoveToObjectJob Can't path to target point");
    Later(RETRY_SECONDS, [this] { OnBegin(); });
}

void MoveToObjectJob::Update() {
    if (!isMoving) return;
    if (!targetObject) return Complete();
    const Vec3 here = owner->object().position();
    // Measured from the agent's edge: radius 0.5 and threshold 1 end the walk below 1.5. Every
    // frame farther away counts towards a new path, which is how a moving target is followed.
    if (glm::distance(here, targetObject->position()) >= owner->agent->radius + radialThreshhold) {
        return CountIdleFrame("MoveToObjectJob repathed while moving");
    }
    owner->agent->ResetPath();
    owner->LookAt(desiredEndDirection ? here + *desiredEndDirection : targetObject->position());
    Complete();
}

void MoveToObjectJob::OnPaused() {
    // Otherwise the agent would walk on along this path while another job is current.
    if (owner && owner->agent) owner->agent->ResetPath();
    MoveJob::OnPaused();
}

void MoveToPointJob::OnBegin() {
    constexpr float RETRY_SECONDS = 0.1f;
    if (!owner->agent) return;
    if (!owner->agent->isOnNavMesh()) {
        owner->object().setPosition(base::Flat(owner->object().position()));
        Debug("MoveToPointJob found agent was not on the navmesh?");
    } else if (!owner->agent->SetDestination(targetPoint)) {
        Debug("MoveToPointJob Can't path to target point");
    } else {
        lastCheckedPosition = owner->object().position();
        return StartMoving();
    }
    Later(RETRY_SECONDS, [this] { OnBegin(); });
}

void MoveToPointJob::Update() {
    constexpr float STUCK_DISTANCE = 1;
    if (!isMoving) return;
    const Vec3 here = owner->object().position();
    // Here the agent's radius is not added, unlike when walking to an object.
    if (glm::distance(here, targetPoint) < radialThreshhold) {
        if (desiredEndDirection) owner->LookAt(here + *desiredEndDirection);
        // Comes second, so the target wins over the direction when both are set.
        if (desiredEndTarget) owner->LookAt(desiredEndTarget->position());
        Complete();
    } else if (glm::distance(here, lastCheckedPosition) < STUCK_DISTANCE) {
        // Only frames within 1 unit of where the present path began count as stuck.
        CountIdleFrame("MoveToPointJob repathed while moving");
    }
}

void MoveToPointJob::OnPaused() {
    if (!owner || !owner->agent || !owner->agent->isOnNavMesh()) return;
    owner->agent->ResetPath();
    MoveJob::OnPaused();
}

}  // namespace QAL
