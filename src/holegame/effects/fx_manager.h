#pragma once

#include "framework/fx/base_fx_manager.h"

/// The game's effects, beside the framework's.
class FXManager : public QAL::Core::BaseFXManager {
public:
    static void Describe(base::TypeBuilder<FXManager>& type);

    static void MakeSizeUpEffect(base::Vec3 point);
    /// Shows money paid, as "$5". Money paid soon after, while that text has just begun to rise, adds to it rather
    /// than raising a text of its own, so that a quick run of swallows shows one sum and not a stack of texts.
    static void MakeMoneyText(base::Vec3 point, double amount);
    static void MakeTimerEffect(base::Vec3 point) { instance->timerUpEffect.Play(point); }
    static void MakeSpeedEffect(base::Vec3 point) { instance->speedUpEffect.Play(point); }
    static void MakePieceLandEffect(base::Vec3 point) { instance->pieceLand.Play(point); }
    static void MakeCustomerSuccessEffect(engine::SceneObject& customer) {
        PlayAbove(instance->customerSuccessEffect, customer);
    }
    static void MakeCustomerFailEffect(engine::SceneObject& customer) {
        PlayAbove(instance->customerFailEffect, customer);
    }

    static inline base::Ref<FXManager> instance;

    PositionEffect pieceLand;
    PositionEffect sizeUpEffect;
    PositionEffect timerUpEffect;
    PositionEffect speedUpEffect;
    // These three travel with an object, and so need one of the instantiate modes.
    PositionEffect sizeUpExplosion;
    PositionEffect customerSuccessEffect;
    PositionEffect customerFailEffect;

private:
    static void PlayAbove(PositionEffect& effect, engine::SceneObject& customer);

    void OnCreate() override;
    void ClearExplosions();

    /// Those on the hole. One that a round's end has put away with it would start again in the next menu.
    std::vector<base::Ref<engine::SceneObject>> _explosions;
    base::Ref<engine::SceneObject> _moneyText;  ///< The last, and what it shows, since when in game time.
    double _moneyShown = 0;
    float _moneyTextStart = 0;
};

/// A trigger that takes the highlight off whatever enters it.
class OutlineRemover : public engine::Component {
public:
    void OnZoneEnter(base::Ref<engine::Collider> other) override;
};
