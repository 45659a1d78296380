#pragma once

#include "base/math/curve.h"
#include "framework/services/ad_variant.h"
#include "framework/ui/base_screen.h"
#include "holegame/wheel/wheel_unlockable.h"

/// The prize wheel: one spin in 24 hours of the local clock, and more for rewarded videos. The prize is drawn first,
/// and the wheel then turned to it.
class UIDailyWheelSpin : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIDailyWheelSpin>& type);

    /// A rarity takes part in a draw when a random number from 0 to 1 is no higher than its threshold.
    /// In data: `[rarity, threshold]`.
    struct SpinProbablity {
        static void Describe(base::TypeBuilder<SpinProbablity>& type);

        std::string SpinProbablityName() const { return base::EnumName(rarityType); }

        WheelUnlockable::WheelRarity rarityType = WheelUnlockable::WheelRarity::COMMON;
        float probablity = 0;
    };

    /// Whether the daily spin is available.
    static bool ShowWheelToPlayer();
    /// Saved: true until the first spin.
    static bool canSpinWheel();
    static void setCanSpinWheel(bool can);

    using UIBaseScreen::Show;
    void Show() override;
    /// Does nothing while the wheel turns.
    void StartSpin();
    void RV_ResetWheel();
    /// Draws a slot.
    base::Ref<WheelUnlockable> SpinWheel() const;
    /// Turns the wheel to `slot`, and pays it.
    base::Routine BeginSpin(base::Ref<WheelUnlockable> slot, int minRevolutions);
    void EnableStateUI(bool regular, bool isCoolingDown, bool isSpinning);
    void UpdateFormattedTime();

    static inline base::Ref<UIDailyWheelSpin> instance;

    std::vector<SpinProbablity> probablityWeights;
    std::vector<base::Ref<WheelUnlockable>> wheelUnlockables;  ///< At least one is common.
    QAL::AdVariantReference ResetWheelRV;
    base::Ref<engine::SceneObject> wheelObjet;
    // One of these three panels is shown at a time.
    base::Ref<engine::SceneObject> ableToSpin;
    base::Ref<engine::SceneObject> cooldown;
    base::Ref<engine::SceneObject> spinning;
    base::Ref<engine::Label> countdown;
    base::Ref<engine::SceneObject> closeButton;
    base::Shared<engine::Sprite> gemSprite;
    base::Shared<engine::Sprite> coinSprite;
    base::Ref<engine::SceneObject> newNotification;
    base::Curve decelerationCurve;  ///< How far it has slowed, over the last 30 degrees.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override { UpdateFormattedTime(); }
    WheelUnlockable::WheelRarity DrawRarity() const;

    base::RoutineHandle _spin;
};
