#pragma once

#include "gameplay/character/base_character.h"

namespace engine {
class CharacterController;
}

namespace QAL {

class SimpleUIJoystick;

/// The character of the person playing. It saves itself whenever the game may be about to be closed.
class BasePlayerCharacter : public GameCharacter {
public:
    static void Describe(base::TypeBuilder<BasePlayerCharacter>& type);

    /// Runs `action` now, or else in the player's first frame.
    static void DoWhenLocalPlayerExists(base::Action<> action);

    /// Back to where it was created, with its base health. Does nothing unless it is dead.
    virtual void Respawn();
    /// Pitches as well.
    void LookAt(base::Vec3 point) override;
    void SetFrozen(bool frozen, std::optional<base::Vec3> lookAt = std::nullopt) override;

    void OnQuit() override { Save(); }
    void OnPauseChanged(bool paused) override;
    void OnFocusChanged(bool focused) override { BasePlayerCharacter::OnPauseChanged(!focused); }

    /// The player that was created last. It is set before that player's modules are attached.
    static inline base::Ref<BasePlayerCharacter> localPlayer;

    base::Ref<engine::SceneObject> frozenMarker;  ///< Shown while it is frozen. May be absent.
    base::Vec3 spawnPosition;                     ///< Where it was created.

protected:
    BasePlayerCharacter() = default;

    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override {}
    void OnDeath() override;

private:
    static inline base::Event<> _doWhenLocalPlayerExists;
};

/// Walks on the ground as the stick says, seen from the main camera. A full tilt covers `speed` squared in a second.
class BaseJoystickControlledPlayerCharacter : public BasePlayerCharacter {
public:
    static void Describe(base::TypeBuilder<BaseJoystickControlledPlayerCharacter>& type);

    void LookAt(base::Vec3 point) override;
    void Teleport(base::Vec3 position) override;

    base::Ref<SimpleUIJoystick> joystick;
    base::Ref<engine::CharacterController> controller;

protected:
    void OnCreate() override;
    void Tick() override;
};

}  // namespace QAL
