#include "holegame/wheel/ui_daily_wheel_spin.h"

#include "base/date_time.h"
#include "base/text/format.h"
#include "device/preferences.h"
#include "engine/scene/waits.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/services/ad_manager.h"
#include "framework/util/haptic_util.h"
#include "framework/util/list_extensions.h"

namespace {

using base::DateTime;
using base::Ref;
using device::Preferences;
using Rarity = WheelUnlockable::WheelRarity;

constexpr std::string_view LAST_SPIN_KEY = "LastClickedTime";
constexpr std::string_view CAN_SPIN_KEY = "canSpinWheel";
constexpr std::string_view TIME_PATTERN = "yyyy-MM-dd HH:mm:ss";

// Degrees, and degrees a second.
constexpr float TOP_SPEED = 500;
constexpr float LOWEST_SPEED = 15;
constexpr float BRAKING_DISTANCE = 30;

/// Negative once the daily spin is available.
base::TimeSpan TimeToNextSpin() {
    const DateTime last =
        DateTime::TryParseExact(Preferences::GetString(LAST_SPIN_KEY), TIME_PATTERN).value_or(DateTime());
    return last + base::TimeSpan::FromHours(24) - DateTime::Now();
}

}  // namespace

void UIDailyWheelSpin::Describe(base::TypeBuilder<UIDailyWheelSpin>& type) {
    using Self = UIDailyWheelSpin;
    type.Base<UIBaseScreen>();
    type.Field("probablityWeights", &Self::probablityWeights).Field("wheelUnlockables", &Self::wheelUnlockables);
    type.Field("ResetWheelRV", &Self::ResetWheelRV).Field("wheelObjet", &Self::wheelObjet);
    type.Field("ableToSpin", &Self::ableToSpin).Field("cooldown", &Self::cooldown).Field("spinning", &Self::spinning);
    type.Field("countdown", &Self::countdown).Field("closeButton", &Self::closeButton);
    type.Field("gemSprite", &Self::gemSprite).Field("coinSprite", &Self::coinSprite);
    type.Field("newNotification", &Self::newNotification).Field("decelerationCurve", &Self::decelerationCurve);
    type.Method("StartSpin", &Self::StartSpin).Method("RV_ResetWheel", &Self::RV_ResetWheel);
}

void UIDailyWheelSpin::SpinProbablity::Describe(base::TypeBuilder<SpinProbablity>& type) {
    type.Field("rarityType", &SpinProbablity::rarityType).Field("probablity", &SpinProbablity::probablity);
}

bool UIDailyWheelSpin::ShowWheelToPlayer() { return TimeToNextSpin() < base::TimeSpan(); }

bool UIDailyWheelSpin::canSpinWheel() { return Preferences::GetInt(CAN_SPIN_KEY, 1) == 1; }

void UIDailyWheelSpin::setCanSpinWheel(bool can) {
    Preferences::SetInt(CAN_SPIN_KEY, can ? 1 : 0);
    Preferences::Save();
}

void UIDailyWheelSpin::OnCreate() {
    UIBaseScreen::OnCreate();
    instance = this;
    const bool isAvailable = ShowWheelToPlayer();
    newNotification->SetActive(isAvailable);
    EnableStateUI(isAvailable, !isAvailable, false);
}

void UIDailyWheelSpin::OnFirstFrame() {
    using Type = WheelUnlockable::UnlockableType;
    for (const Ref<WheelUnlockable>& slot : wheelUnlockables) {
        slot->SetupUnlockable(slot->unlockableType == Type::GEMS    ? gemSprite
                              : slot->unlockableType == Type::MONEY ? coinSprite
                                                                    : nullptr);
    }
}

void UIDailyWheelSpin::Show() {
    UIBaseScreen::Show();
    const bool isAvailable = ShowWheelToPlayer();
    EnableStateUI(isAvailable, !isAvailable, false);
    wheelObjet->setLocalRotation({});
    newNotification->SetActive(false);
    UpdateFormattedTime();
}

void UIDailyWheelSpin::UpdateFormattedTime() {
    if (canSpinWheel()) return;
    const base::TimeSpan left = TimeToNextSpin();
    if (left >= base::TimeSpan()) {
        countdown->text = base::Format("{0:00}hr:{1:00}m:{2:00}s", left.hours(), left.minutes(), left.seconds());
        newNotification->SetActive(false);
    } else if (cooldown->activeSelf()) {
        newNotification->SetActive(true);
        EnableStateUI(true, false, false);
    }
}

void UIDailyWheelSpin::StartSpin() {
    constexpr int REVOLUTIONS = 2;
    if (_spin.isRunning()) return;
    const std::string now = DateTime::Now().Format(TIME_PATTERN);
    Preferences::SetString(LAST_SPIN_KEY, now);
    base::LogInfo("Player clicked the wheel, saving time: {0}", now);
    setCanSpinWheel(false);
    _spin = Start(BeginSpin(SpinWheel(), REVOLUTIONS));
}

void UIDailyWheelSpin::RV_ResetWheel() {
    QAL::Ads::AdManager::ShowRewarded(ResetWheelRV, base::WhileAlive(this, [this](bool wasWatched) {
                                          if (wasWatched) StartSpin();
                                      }));
}

Rarity UIDailyWheelSpin::DrawRarity() const {
    const float roll = base::Random::Value();
    std::vector<Rarity> candidates;
    for (const SpinProbablity& weight : probablityWeights) {
        if (weight.probablity >= roll) candidates.push_back(weight.rarityType);
    }
    if (!candidates.empty()) return QAL::IListExtensions::RandomItem(candidates);
    return probablityWeights.empty() ? Rarity::COMMON
                                     : std::ranges::max(probablityWeights, {}, &SpinProbablity::probablity).rarityType;
}

Ref<WheelUnlockable> UIDailyWheelSpin::SpinWheel() const {
    const auto slotsOf = [this](Rarity rarity) {
        std::vector<Ref<WheelUnlockable>> slots = wheelUnlockables;
        std::erase_if(slots, [rarity](const auto& slot) { return slot->wheelRarity != rarity; });
        return slots;
    };
    const auto slots = slotsOf(DrawRarity());
    return QAL::IListExtensions::RandomItem(slots.empty() ? slotsOf(Rarity::COMMON) : slots);
}

base::Routine UIDailyWheelSpin::BeginSpin(Ref<WheelUnlockable> slot, int minRevolutions) {
    closeButton->SetActive(false);
    EnableStateUI(false, false, true);

    // Counting the way that is left, rather than watching for the angle, stops it right however long a frame takes.
    float left = minRevolutions * 360.0f + base::Repeat(slot->targetZRot - wheelObjet->localEulerAngles().z, 360);
    while (left > 0) {
        co_await engine::NextFrame();
        const float braking = left > BRAKING_DISTANCE ? 0 : decelerationCurve.Evaluate(1 - left / BRAKING_DISTANCE);
        left = std::max(left - base::Lerp(TOP_SPEED, LOWEST_SPEED, braking) * engine::Time::deltaTime(), 0.0f);
        wheelObjet->setLocalEulerAngles({0, 0, slot->targetZRot - left});
    }

    closeButton->SetActive(true);
    slot->RedeemUnlockable();
    QAL::HapticUtil::Haptic(device::HapticType::Success);
    EnableStateUI(false, true, false);
}

void UIDailyWheelSpin::EnableStateUI(bool regular, bool isCoolingDown, bool isSpinning) {
    ableToSpin->SetActive(regular);
    cooldown->SetActive(isCoolingDown);
    spinning->SetActive(isSpinning);
}
