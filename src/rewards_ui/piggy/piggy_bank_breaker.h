#pragma once

#include <vector>

#include "base/event.h"
#include "base/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
class RigRenderer;
class UiParticles;
}  // namespace engine

namespace TavraSDK::UI {

/// The piggy bank that the player taps to break. Once armed, each press anywhere cracks it further, lights one more
/// ray, bursts coins and bounces it; at 100 percent it announces that it is ready, and the screen that claimed the bank
/// on the server then has it explode.
class PiggyBankBreaker : public engine::Component {
public:
    static void Describe(base::TypeBuilder<PiggyBankBreaker>& type);

    /// Hides the shadow and starts the explosion, during which taps count no more.
    void DoExplosion();
    /// Poses the crack: the animator's state "Crack" on layer 1 at `percent` / 100 of its length.
    void SetCrackBlendWeght(int percent);
    /// Back to an unbroken, unarmed pig: no taps, rays off, no crack, the shadow on and the model in its place, so that
    /// the same breaker can be broken again.
    void ResetBreaker();

    /// The share of the required taps that the taps so far make, in whole percent, halves to the even neighbour.
    int TapPercentage() const;
    /// The ray that the tap at `percent` lights; -1 for none.
    int RayIndex(int percent) const;

    static constexpr int CRACK_LAYER = 1;
    static constexpr float RAYS_OFF_SECONDS = 1;
    static constexpr float COINS_AT = 0.1f;     ///< Of the explosion.
    static constexpr float EXPLODED_AT = 0.7f;  ///< Of the explosion: from here on the rewards may show.
    static constexpr float FLIGHT = 20;         ///< Units that the model moves forward as it explodes.

    base::Ref<engine::RigRenderer> mesh;
    base::Ref<engine::Animator> pigAnim;
    int numTapsRequiredToBreak = 20;
    base::Ref<engine::SceneObject> scaleTransform;
    float totalScaleTime = 0.2f;  ///< Seconds of one bounce.
    float explodeTime = 1;        ///< Seconds.
    float scaleIncreaasePercentage = 0.1f;
    base::Curve scaleCurve;
    base::Curve explodeScaleCurve;
    base::Ref<engine::UiParticles> coinsPs;
    std::vector<base::Ref<engine::SceneObject>> rays;
    base::Ref<engine::SceneObject> Shadow;
    base::Ref<engine::ParticleSystem> coinExplosion;

    /// Set by the screen to arm the breaker.
    bool canBreak = false;
    bool isExploding = false;
    /// Ready has been announced.
    bool setReady = false;
    int currentTaps = 0;
    float scaleAnimation_t = 1;  ///< 1 is at rest.
    base::Vec3 scaleStart{1};

    /// The taps reached 100 percent; raised once.
    base::Event<> onReady;
    /// The explosion passed 70 percent; raised in every frame from then on.
    base::Event<> onExploded;

protected:
    void OnCreate() override;
    void Tick() override;

private:
    void CountTap(int percent);
    void Bounce();
    base::Routine Explode();
    void SetRays(bool on);

    base::Vec3 _restPosition;
    base::RoutineHandle _explosion;
};

}  // namespace TavraSDK::UI
