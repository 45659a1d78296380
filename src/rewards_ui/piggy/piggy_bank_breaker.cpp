/*
 * Counts presses on a pig model, shows the progress as cracks, rays, coins and a bounce, and plays
 * the explosion. Tick does nothing until canBreak is set from outside; each press then goes
 * through CountTap, which raises onReady. The explosion does not follow by itself: DoExplosion has
 * to be called. isExploding stays set after its routine ends, so ResetBreaker must run, and
 * canBreak be set again, before another round.
 */
#include "rewards_ui/piggy/piggy_bank_breaker.h"

#include <algorithm>

#include "base/math/scalar.h"
#include "base/reflection/type_builder.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/rig_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/ui/ui_particles.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards_ui/screens/later.h"

namespace TavraSDK::UI {

void PiggyBankBreaker::Describe(base::TypeBuilder<PiggyBankBreaker>& type) {
    type.Field("mesh", &PiggyBankBreaker::mesh)
        .Field("pigAnim", &PiggyBankBreaker::pigAnim)
        .Field("numTapsRequiredToBreak", &PiggyBankBreaker::numTapsRequiredToBreak)
        .Field("scaleTransform", &PiggyBankBreaker::scaleTransform)
        .Field("totalScaleTime", &PiggyBankBreaker::totalScaleTime)
        .Field("explodeTime", &PiggyBankBreaker::explodeTime)
        .Field("scaleIncreaasePercentage", &PiggyBankBreaker::scaleIncreaasePercentage)
        .Field("scaleCurve", &PiggyBankBreaker::scaleCurve)
        .Field("explodeScaleCurve", &PiggyBankBreaker::explodeScaleCurve)
        .Field("coinsPs", &PiggyBankBreaker::coinsPs)
        .Field("rays", &PiggyBankBreaker::rays)
        .Field("Shadow", &PiggyBankBreaker::Shadow)
        .Field("coinExplosion", &PiggyBankBreaker::coinExplosion)
        .Method("DoExplosion", &PiggyBankBreaker::DoExplosion)
        .Method("SetCrackBlendWeght", &PiggyBankBreaker::SetCrackBlendWeght)
        .Method("ResetBreaker", &PiggyBankBreaker::ResetBreaker);
}

void PiggyBankBreaker::OnCreate() {
    // TapPercentage divides by this count, so it must not be zero.
    if (numTapsRequiredToBreak <= 0) throw base::Error("A piggy bank needs at least one tap to break");
    // Scale and position are taken before any bounce or flight, as ResetBreaker goes back to them.
    if (scaleTransform) scaleStart = scaleTransform->localScale();
    if (mesh) _restPosition = mesh->object().localPosition();
}

int PiggyBankBreaker::TapPercentage() const {
    // In single precision, as the taps have always been counted.
    const float share = static_cast<float>(currentTaps) / static_cast<float>(numTapsRequiredToBreak) * 100.0f;
    return base::RoundToInt(share);
}

int PiggyBankBreaker::RayIndex(int percent) const {
    // The added quarter is a head start. With 4 rays, 0 percent gives 0.25 * 4 = 1 and so ray 0,
    // 50 percent gives ray 2, and from 75 percent the clamp holds it at ray 3. An empty list gives
    // -1.
    const float lit = std::clamp(static_cast<float>(percent) / 100.0f + 0.25f, 0.0f, 1.0f);
    return base::RoundToInt(lit * static_cast<float>(rays.size())) - 1;
}

void PiggyBankBreaker::Tick() {
    if (!canBreak || isExploding) return;
    // Taken before the press is counted: with 20 taps required, the first press works with 0
    // percent and the second with 5.
    const int percent = TapPercentage();
    if (engine::Input::wasPointerPressed()) CountTap(percent);
    Bounce();
}

void PiggyBankBreaker::CountTap(int percent) {
    ++currentTaps;
    if (const auto haptics = Bridge::NewHandler(&Settings::TavraSettings::hapticsHandler)) haptics->PlayLightHaptic();
    if (percent < 100) SetCrackBlendWeght(percent);
    const int ray = RayIndex(percent);
    if (percent < 100 && ray >= 0 && ray < static_cast<int>(rays.size()) && rays[ray]) rays[ray]->SetActive(true);
    scaleAnimation_t = 0;
    if (coinsPs) coinsPs->Play();
    // setReady keeps further presses from raising this again before the explosion starts.
    if (percent >= 100 && !setReady) {
        setReady = true;
        onReady.Raise();
    }
}

void PiggyBankBreaker::Bounce() {
    if (!scaleTransform) return;
    if (scaleAnimation_t >= 1) {
        scaleTransform->setLocalScale(scaleStart);
        return;
    }
    // CountTap sets the time back to 0, so fast taps restart the bounce. With a bounce of 0.2 s, a
    // frame of 0.02 s adds 0.1; where the curve gives 1, the default scale is 1.1 times
    // scaleStart.
    scaleAnimation_t += engine::Time::deltaTime() / totalScaleTime;
    const float bounce = std::clamp(scaleCurve.Evaluate(scaleAnimation_t), 0.0f, 1.0f);
    scaleTransform->setLocalScale(scaleStart * (1 + scaleIncreaasePercentage * bounce));
}

void PiggyBankBreaker::SetCrackBlendWeght(int percent) {
    if (!pigAnim) return;
    pigAnim->Play("Crack", CRACK_LAYER, static_cast<float>(percent) / 100.0f);
    // Explode switches the animator off, and ResetBreaker relies on this line to switch it on
    // again.
    pigAnim->setEnabled(true);
}

void PiggyBankBreaker::DoExplosion() {
    if (Shadow) Shadow->SetActive(false);
    isExploding = true;
    setReady = false;
    _explosion.Stop();
    _explosion = Start(Explode());
}

base::Routine PiggyBankBreaker::Explode() {
    if (pigAnim) pigAnim->setEnabled(false);
    Later(
        *this, [this] { SetRays(false); }, RAYS_OFF_SECONDS);

    // Each frame sets the flight from this fixed start, so the offsets do not add up.
    const base::Vec3 kept = mesh ? mesh->object().localPosition() : base::Vec3(0);
    float elapsed = 0;
    float t = 0;
    bool coinsPlayed = false;
    while (t < 1) {
        elapsed += engine::Time::deltaTime();
        // The weight follows the time of the frame before, so that the first frame shows the curve's start.
        if (mesh) mesh->blendShapeWeight = explodeScaleCurve.Evaluate(t) * engine::RigRenderer::FULL_WEIGHT;
        t = elapsed / explodeTime;
        if (!coinsPlayed && t >= COINS_AT) {
            coinsPlayed = true;
            if (coinExplosion) coinExplosion->Play();
        }
        if (t >= EXPLODED_AT) {
            onExploded.Raise();
            // At t = 0.85 the model is half way, 10 units along. The last pass can overshoot t =
            // 1, and the clamp still ends the flight at 20.
            const float along = std::clamp((t - EXPLODED_AT) / (1 - EXPLODED_AT), 0.0f, 1.0f);
            if (mesh) mesh->object().setLocalPosition(kept + base::Vec3(0, 0, FLIGHT * along));
        }
        co_await engine::NextFrame();
    }
}

void PiggyBankBreaker::ResetBreaker() {
    // Stopped first, as a running explosion would go on to move the model and raise onExploded
    // after the reset.
    _explosion.Stop();
    canBreak = false;
    isExploding = false;
    setReady = false;
    currentTaps = 0;
    scaleAnimation_t = 1;
    SetRays(false);
    if (Shadow) Shadow->SetActive(true);
    if (mesh) {
        mesh->blendShapeWeight = 0;
        mesh->object().setLocalPosition(_restPosition);
    }
    if (scaleTransform) scaleTransform->setLocalScale(scaleStart);
    SetCrackBlendWeght(0);
}

void PiggyBankBreaker::SetRays(bool on) {
    for (const auto& ray : rays) {
        if (ray) ray->SetActive(on);
    }
}

}  // namespace TavraSDK::UI
