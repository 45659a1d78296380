/*
 * Drives the hole through a round: movement, magnet, size, camera distance and the count of
 * swallowed objects. GameEvents starts each of these changes: a reset puts the hole back at the
 * level's start, a swallowed object adds to the count and the money, and the last one wins the
 * level. Size comes from UIHoleSizeProgress; SetScale applies it and keeps the share in `scaleDt`,
 * from which Tick sets the camera distance.
 */
#include "holegame/hole/player_character.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "framework/util/haptic_util.h"
#include "gameplay/purchase/upgrade.h"
#include "holegame/camera/simple_camera_follow.h"
#include "holegame/effects/fx_manager.h"
#include "holegame/effects/sound_manager.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/ui_hud_timer.h"
#include "holegame/flow/ui_revive_screen.h"
#include "holegame/hole/ui_hole_size_progress.h"
#include "holegame/levels/generic_object_placer.h"
#include "holegame/levels/level.h"
#include "holegame/services/ab_test_manager.h"

namespace {

using base::Ref;
using base::Vec3;

constexpr float SKIN_SPEED_BONUS = 0.05f;
constexpr int MAGNET_LAYER = 8;
/// The clock is drawn in canvas units.
constexpr float TIMER_UNITS_PER_HOLE = 200;
constexpr float HAPTIC_INTERVAL = 0.1f;

bool IsPlaying() { return GameEvents::state == GameEvents::State::PLAYING; }

}  // namespace

void PlayerCharacter::Describe(base::TypeBuilder<PlayerCharacter>& type) {
    type.Base<BaseJoystickControlledPlayerCharacter>();
    type.Field("holeInterior", &PlayerCharacter::holeInterior);
    type.Field("boostMagnetEffect", &PlayerCharacter::boostMagnetEffect);
    type.Field("boostIncomeEffect", &PlayerCharacter::boostIncomeEffect);
    type.Field("gameCamera", &PlayerCharacter::gameCamera).Field("timerMarker", &PlayerCharacter::timerMarker);
}

void PlayerCharacter::OnCreate() {
    localPlayer = this;
    GameEvents::onReset.Add(this, &PlayerCharacter::OnReset);
    GameEvents::onConsumeBlock.Add(this, &PlayerCharacter::OnConsumeBlock);
    GameEvents::onHoleLevelUp.Add(this, &PlayerCharacter::OnLevelUp);
    // The overload for a HoleSkin uses UIHudTimer::instance, which may not be set this early.
    ShowSkin(HoleSkinReference(HoleSkin::selectedSkinType()));
    BaseJoystickControlledPlayerCharacter::OnCreate();
}

float PlayerCharacter::speed() const {
    const auto upgrade = static_cast<float>(GameManager::instance()->speedUpgrade->GetAffectAsPercentage());
    const float growth = base::Lerp(minSpeedBoost, maxSpeedBoost, UIHoleSizeProgress::sizeDelta());
    const float buff = HoleSkin::SelectedWith(HoleSkin::BuffType::SPEED) ? SKIN_SPEED_BONUS : 0;
    // Upgrade and growth add up instead of compounding, and the skin's bonus is a flat amount. A
    // base speed of 2 with an upgrade of 0.1 and growth of 0.2 gives 2 * 1.3 + 0.05 = 2.65, before
    // the test's multiplier.
    return (BaseJoystickControlledPlayerCharacter::speed() * (1 + upgrade + growth) + buff) *
           ABTestManager::speedMultipler;
}

void PlayerCharacter::Tick() {
    if (!IsPlaying()) return;
    BaseJoystickControlledPlayerCharacter::Tick();
    const Vec3 pullBack = -base::FORWARD * base::LerpUnclamped(minCameraDistance, maxCameraDistance, scaleDt);
    // Moves by at most one unit per second of game time, so a growth step or the start of a round
    // does not make the view jump.
    gameCamera->setLocalPosition(base::MoveTowards(gameCamera->localPosition(), pullBack, engine::Time::deltaTime()));
}

void PlayerCharacter::LateTick() {
    // Follows the hole's size: at a hole scale of 1 the clock's scale is 0.005.
    if (UIHudTimer::instance)
        UIHudTimer::instance->object().setLocalScale(object().localScale() / TIMER_UNITS_PER_HOLE);
}

void PlayerCharacter::PhysicsTick() {
    if (!IsPlaying() || !GameManager::isMagnetBoostActive) return;
    const Vec3 centre = object().position();
    const int count =
        engine::Physics::OverlapSphere(centre, magnetRadius, magnetHits, engine::LayerMask::Only(MAGNET_LAYER));
    // The buffer is reused between steps, so entries past `count` may be left from an earlier
    // query.
    for (const Ref<engine::Collider>& hit : std::span(magnetHits).first(count)) {
        const auto body = hit->GetComponentInParent<engine::RigidBody>();
        if (!body) continue;
        const Vec3 toHole = base::Flat(centre - body->object().position());
        // The pull grows towards the centre: with a radius of 3, a body 1 away gets 2 *
        // magnetForce. As an acceleration it does not depend on mass, so heavy and light objects
        // move alike.
        body->AddForce(base::Normalized(toHole) * (magnetRadius - glm::length(toHole)) * magnetForce,
                       engine::ForceMode::Acceleration);
    }
}

void PlayerCharacter::OnReset() {
    const Ref<Level> level = GameManager::currentLevel();
    numPiecesCollected = 0;
    moneyCollected = 0;
    Teleport(level->environmentObjectPlacer()->object().position());
    // Must come before RefreshScale, which sizes the hole from this progress.
    UIHoleSizeProgress::level = 0;
    RefreshScale();

    gameCamera->setLocalPosition({});
    SimpleCameraFollow::instance()->fieldOfView = startFieldOfView;
    // Comes after the teleport and the field of view, so that the camera is refreshed with the new
    // values.
    SimpleCameraFollow::instance()->RefreshInstant(&object());

    holeInterior->sharedMaterial()->SetColor("_TopColor", level->holeFadeColor);
    boostMagnetEffect->SetActive(false);
    boostIncomeEffect->SetActive(false);
}

void PlayerCharacter::OnConsumeBlock(Ref<engine::SceneObject> piece) {
    // The piece is inactive by now, so the arrow's search, which this starts, does not pick it
    // again.
    onBlockConsumed.Raise();
    ++numPiecesCollected;

    const double value = piece->GetComponent<GenericObjectData>()->value();
    FXManager::MakeMoneyText(object().position() + base::UP * 0.25f, value);
    moneyCollected += value * ABTestManager::earningsMultipler;
    QAL::HapticUtil::LimitedHaptic(HAPTIC_INTERVAL, device::HapticType::LightImpact);
    SoundManager::PlaySound("collect");

    if (numPiecesCollected != GameManager::currentObjectGroupInstance->totalNumObjects()) return;
    // The last object can still fall in after the time is up, while the revive offer is showing.
    // The offer has to go, or it would lie over the result.
    if (const auto revive = UIReviveScreen::instance; revive && revive->panel->activeSelf()) revive->HideInstant();
    base::LogInfo("won game!");
    GameEvents::EnterLevelComplete(GameEvents::FinishState::WIN);
}

void PlayerCharacter::OnLevelUp() {
    RefreshScale();
    FXManager::MakeSizeUpEffect(effectPosition());
}

void PlayerCharacter::RefreshScale() {
    // Raised on a reset too, not just on growth. The size is read after it, so what a listener
    // changes in the progress still counts.
    onHoleSizeUp.Raise();
    SetScale(UIHoleSizeProgress::sizeDelta());
}

void PlayerCharacter::SetScale(float dt) {
    constexpr float WEAKEST_FADE = 0.42f;
    scaleDt = dt;
    object().setLocalScale(Vec3(base::LerpUnclamped(minScale, maxScale, dt) * UIHoleSizeProgress::scaleMultipler()));
    // The fade weakens as the hole grows: 3 at a share of 0, 2 at 0.5 and 1 at 1. The
    // interpolation above is not clamped, so the share may exceed 1; from about 1.29 on the lower
    // limit holds.
    holeInterior->sharedMaterial()->SetFloat("_FadeStrength", std::max(3 - 2 * dt, WEAKEST_FADE));
}

void PlayerCharacter::ShowSkin(const HoleSkinReference& shown) {
    skin = shown;
    HoleSkin::ShowOnly(shown.type, object());
}

void PlayerCharacter::ShowSkin(const HoleSkin& shown) {
    // The round time is taken from the selected skin and not from `shown`, so a new selection must
    // be made before this call for its buff to appear on the clock.
    UIHudTimer::instance->SetRoundTime();
    ShowSkin(HoleSkinReference(shown.type));
}
