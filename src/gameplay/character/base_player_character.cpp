/*
 * Registers the player as the local one, saves it on pause, and brings it back once its death
 * animation ends. The joystick class adds walking: its Tick turns the stick into a move relative
 * to the camera. Turning or teleporting that player switches its controller off for the moment.
 */
#include "gameplay/character/base_player_character.h"

#include "base/reflection/type_builder.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/time.h"
#include "framework/core/host_game.h"
#include "framework/input/simple_ui_joystick.h"
#include "framework/util/camera_utility.h"
#include "gameplay/economy/ui_resource_inventory_display.h"
#include "gameplay/health/damageable.h"

namespace QAL {

using base::Vec3;

void BasePlayerCharacter::Describe(base::TypeBuilder<BasePlayerCharacter>& type) {
    type.Base<GameCharacter>();
    type.Field("frozenMarker", &BasePlayerCharacter::frozenMarker);
}

// From OnCreate on, `action` runs at once, so before the first frame it may find no animation yet.
void BasePlayerCharacter::DoWhenLocalPlayerExists(base::Action<> action) {
    if (localPlayer) return action();
    _doWhenLocalPlayerExists.Add(std::move(action));
}

void BasePlayerCharacter::OnCreate() {
    localPlayer = this;
    HostGame::localPlayer = &object();
    spawnPosition = object().position();
    GameCharacter::OnCreate();
}

void BasePlayerCharacter::OnFirstFrame() {
    GameCharacter::OnFirstFrame();
    const auto display = engine::Scene::FindComponent<UIResourceInventoryDisplay>(engine::Inactive::Include);
    if (display && resourceInventory) display->SetInventory(resourceInventory);
    // The queue is shared by all players; emptying it keeps a later player from running the same
    // actions again.
    std::exchange(_doWhenLocalPlayerExists, {}).Raise();
}

void BasePlayerCharacter::OnDeath() {
    PlayAnimation("Death", base::WhileAlive(this, [this] { Respawn(); }));
}

void BasePlayerCharacter::Respawn() {
    // Something else may have revived it during the death animation, and then it must stay where
    // it is.
    if (!health->isDead()) return;
    Teleport(spawnPosition);
    health->SetHealth(baseHealth);
}

void BasePlayerCharacter::OnPauseChanged(bool paused) {
    if (paused) Save();
}

void BasePlayerCharacter::LookAt(Vec3 point) { object().setRotation(base::LookRotation(point - object().position())); }

void BasePlayerCharacter::SetFrozen(bool frozen, std::optional<Vec3> lookAt) {
    GameCharacter::SetFrozen(frozen, lookAt);
    if (frozenMarker) frozenMarker->SetActive(frozen);
}

void BaseJoystickControlledPlayerCharacter::Describe(base::TypeBuilder<BaseJoystickControlledPlayerCharacter>& type) {
    type.Base<BasePlayerCharacter>();
    type.Field("joystick", &BaseJoystickControlledPlayerCharacter::joystick);
}

void BaseJoystickControlledPlayerCharacter::OnCreate() {
    BasePlayerCharacter::OnCreate();
    controller = GetComponentInChildren<engine::CharacterController>();
}

void BaseJoystickControlledPlayerCharacter::LookAt(Vec3 point) {
    controller->setEnabled(false);
    BasePlayerCharacter::LookAt(point);
    controller->setEnabled(true);
}

void BaseJoystickControlledPlayerCharacter::Teleport(Vec3 position) {
    controller->setEnabled(false);
    BasePlayerCharacter::Teleport(position);
    // Ends with the controller on, even if it was off before the call.
    controller->setEnabled(true);
}

void BaseJoystickControlledPlayerCharacter::Tick() {
    BasePlayerCharacter::Tick();
    if (isFrozen || health->isDead()) return;

    const engine::SceneObject& view = CameraUtility::mainCamera()->object();
    const base::Vec2 stick = engine::Input::isPointerHeld() ? joystick->joystickPosition() : base::Vec2();
    // Flattening the forward of a camera that looks down 60 degrees leaves a length of 0.5;
    // normalising restores 1, so the pitch does not slow the walk.
    const Vec3 direction =
        base::Normalized(base::Flat(view.forward())) * stick.y + base::Normalized(base::Flat(view.right())) * stick.x;
    const float currentSpeed = speed();
    // Speed counts twice: at 5, a frame of 0.02 s moves 5 * 0.02 * 5 = 0.5 units, so halving the
    // speed quarters the pace.
    controller->Move(direction * currentSpeed * engine::Time::deltaTime() * currentSpeed);
    object().setPosition(base::Flat(object().position()));
}

}  // namespace QAL
