/*
 * Connects a character's movement parts and job manager to its animation. Creation looks up the
 * agent and controller and adds the manager, so jobs can be assigned only after that. Each frame
 * the measured velocity is turned into an animation speed relative to `baseSpeed`.
 */
#include "gameplay/ai/base_ai_character.h"

#include "base/reflection/type_builder.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/time.h"
#include "framework/animation/character_animation.h"

namespace QAL {

using base::Shared;
using base::Vec3;

void BaseAICharacter::Describe(base::TypeBuilder<BaseAICharacter>& type) {
    type.Base<GameCharacter>();
    type.Field("debug", &BaseAICharacter::debug);
}

void BaseAICharacter::OnCreate() {
    GameCharacter::OnCreate();
    agent = GetComponentInChildren<engine::NavMeshAgent>();
    controller = GetComponentInChildren<engine::CharacterController>();
    // Sits on the same object because the manager finds its owner there with `GetComponent`.
    jobManager = object().AddComponent<CharacterJobManager>();
}

void BaseAICharacter::OnFirstFrame() {
    GameCharacter::OnFirstFrame();
    SetSpeedModifier(1);
}

void BaseAICharacter::Tick() {
    constexpr float SMOOTHING = 5;
    if (!animation) return;
    const auto pace = [this](Vec3 velocity) { return isFrozen ? 0 : glm::length(velocity) / baseSpeed; };
    if (agent) animation->SetMovementAnimationSpeed(pace(agent->velocity()));
    if (!controller) return;
    // Closes part of the gap each frame: at 0.02 seconds a tenth, so 0 goes to 0.1 and then 0.19
    // on the way to 1. The clamp prevents overshooting in frames longer than 0.2 seconds. With
    // both movers present, this value replaces the agent's.
    smoothedVelocity +=
        (pace(controller->velocity()) - smoothedVelocity) * base::Clamp01(engine::Time::deltaTime() * SMOOTHING);
    animation->SetMovementAnimationSpeed(smoothedVelocity);
}

bool BaseAICharacter::AssignJob(Shared<BaseJob> job, int priority, std::string id) {
    return jobManager->Assign(std::move(job), priority, std::move(id), true);
}

void BaseAICharacter::SetSpeedModifier(float modifier) {
    speedModifier = modifier;
    if (agent) agent->speed = speed();
}

void BaseAICharacter::Teleport(Vec3 position) {
    if (agent) agent->Warp(position);
    if (!controller) return;
    // Switched off around the write, so that the controller does not work against the new
    // position.
    controller->setEnabled(false);
    object().setPosition(position);
    controller->setEnabled(true);
}

}  // namespace QAL
