#pragma once

#include "base/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Label;
class UiImage;
}  // namespace engine

/// The round's clock: a number in a ring that floats above the hole. It ends the round when it reaches zero.
class UIHudTimer : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIHudTimer>& type);

    /// What the extra-time booster gives.
    static constexpr float BOOSTER_SECONDS = 8;

    /// The time upgrade's effect, the booster and the skin's buff.
    float roundTime() const;
    /// Shows the full round time.
    void SetRoundTime();

    void OnReset();
    /// Starts the count from the full round time. It runs only while the game is being played.
    void OnGameplayBegin();
    void OnTimerRVWatched();

    static inline base::Ref<UIHudTimer> instance;

    base::Ref<engine::Label> timer;
    base::Ref<engine::UiImage> timerProgress;  ///< The ring. May be absent.
    base::Gradient colorRamp;                  ///< The ring's colour over the elapsed share.

private:
    void OnCreate() override;
    void Tick() override;
    void LateTick() override;
    void ShowRing(float shareLeft);

    base::Ref<engine::Animator> anim;  ///< With the states "Idle" and "Pulse".
    float startTime = 0;
    float RVTime = 0;
    bool _followsUpgrade = false;
};
