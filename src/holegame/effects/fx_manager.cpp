/*
 * Plays the game's effects from static calls that work on the one `instance`, so OnCreate must
 * have run before any of them. Effects that travel are parented to the hole or to a customer after
 * they start. Size-up explosions are also kept in a list, which both the next size-up and the
 * game's reset clear. Money texts share a running sum, so that payments close together appear as
 * one amount.
 */
#include "holegame/effects/fx_manager.h"

#include "base/text/culture.h"
#include "base/text/number_text.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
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
    // A slot added to the class has to be added to this list as well as to Describe, or it is
    // never initialized here.
    for (BaseFX* slot : {&pieceLand, &sizeUpEffect, &timerUpEffect, &speedUpEffect, &sizeUpExplosion,
                         &customerSuccessEffect, &customerFailEffect}) {
        slot->Initialize();
    }
    GameEvents::onReset.Add(this, &FXManager::ClearExplosions);
}

void FXManager::ClearExplosions() {
    for (const auto& explosion : std::exchange(_explosions, {})) {
        // An explosion may already be gone by itself.
        if (!explosion) continue;
        // Switched off first, so that it is out of sight even if the destruction is carried out
        // later.
        explosion->SetActive(false);
        explosion->Destroy();
    }
}

void FXManager::MakeSizeUpEffect(base::Vec3 point) {
    const base::Vec3 placeOnHole(0.52f, 0.67f, -0.06f);
    instance->sizeUpEffect.Play(point);
    // One "SIZE UP!" at a time: a quick second size-up replaces the first, which has grown with the hole.
    instance->ClearExplosions();
    // An explosion that did play needs a local player to hang on. Its position is set after the
    // parent because it is measured from the hole.
    if (const auto explosion = instance->sizeUpExplosion.Play(point)) {
        explosion->SetParent(&PlayerCharacter::localPlayer->object());
        explosion->setLocalPosition(placeOnHole);
        instance->_explosions.push_back(explosion);
    }
}

void FXManager::MakeMoneyText(base::Vec3 point, double amount) {
    // Game seconds in which more money joins the text shown: about the time that a text takes to grow to its size.
    constexpr float JOINS_FOR = 0.25f;
    FXManager& self = *instance;
    const float now = engine::Time::time();
    // The window runs from the start of the text and joining does not extend it. With $5 at 10.0 s
    // and $3 at 10.2 s the text reads "$8"; $2 more at 10.3 s starts a new one. A text that has
    // been put away is inactive and takes no more money.
    const bool joins =
        self._moneyText && self._moneyText->activeInHierarchy() && now - self._moneyTextStart < JOINS_FOR;
    if (!joins) {
        self._moneyText = self.floatingText.Play(point);
        // The empty Ref stays in `_moneyText`, so the next payment tries a new text.
        if (!self._moneyText) return;
        self._moneyShown = 0;
        self._moneyTextStart = now;
    }
    self._moneyShown += amount;
    const auto label = self._moneyText->GetComponentInChildren<engine::Label>();
    label->text = "$" + base::GroupedText(self._moneyShown, 0, base::Culture::Current());
    label->color = base::WHITE;
}

void FXManager::PlayAbove(PositionEffect& effect, engine::SceneObject& customer) {
    constexpr float HEIGHT = 3.6f;
    if (const auto played = effect.Play(customer.position() + base::UP * HEIGHT)) played->SetParent(&customer);
}

void OutlineRemover::OnZoneEnter(base::Ref<engine::Collider> other) {
    // The outline is disabled and not removed, and nothing here turns it on again when the object
    // leaves.
    if (const auto outline = other->GetComponent<engine::Outline>()) outline->setEnabled(false);
}
