#include "holegame/effects/fx_manager.h"

#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "holegame/flow/game_events.h"
#include "holegame/hole/player_character.h"

void FXManager::Describe(base::TypeBuilder<FXManager>& type) {
    type.Base<BaseFXManager>();
    type.Field("pieceLand", &FXManager::pieceLand).Field("sizeUpEffect", &FXManager::sizeUpEffect);
    type.Field("timerUpEffect", &FXManager::timerUpEffect).Field("speedUpEffect", &FXManager::speedUpEffect);
    type.Field("sizeUpExplosion", &FXManager::sizeUpExplosion);
    type.Field("customerSuccessEffect", &FXManager::customerSuccessEffect);
    type.Field("customerFailEffect", &FXManager::customerFailEffect);
}

void FXManager::OnCreate() {
    BaseFXManager::OnCreate();
    instance = this;
    for (BaseFX* slot : {&pieceLand, &sizeUpEffect, &timerUpEffect, &speedUpEffect, &sizeUpExplosion,
                         &customerSuccessEffect, &customerFailEffect}) {
        slot->Initialize();
    }
    GameEvents::onReset.Add(this, &FXManager::ClearExplosions);
}

void FXManager::ClearExplosions() {
    for (const auto& explosion : std::exchange(_explosions, {})) {
        if (!explosion) continue;
        explosion->SetActive(false);
        explosion->Destroy();
    }
}

void FXManager::MakeSizeUpEffect(base::Vec3 point) {
    const base::Vec3 placeOnHole(0.52f, 0.67f, -0.06f);
    instance->sizeUpEffect.Play(point);
    // One "SIZE UP!" at a time: a quick second size-up replaces the first, which has grown with the hole.
    instance->ClearExplosions();
    if (const auto explosion = instance->sizeUpExplosion.Play(point)) {
        explosion->SetParent(&PlayerCharacter::localPlayer->object());
        explosion->setLocalPosition(placeOnHole);
        instance->_explosions.push_back(explosion);
    }
}

void FXManager::PlayAbove(PositionEffect& effect, engine::SceneObject& customer) {
    constexpr float HEIGHT = 3.6f;
    if (const auto played = effect.Play(customer.position() + base::UP * HEIGHT)) played->SetParent(&customer);
}

void OutlineRemover::OnZoneEnter(base::Ref<engine::Collider> other) {
    if (const auto outline = other->GetComponent<engine::Outline>()) outline->setEnabled(false);
}
