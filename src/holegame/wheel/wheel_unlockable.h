#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class Sprite;
class UiImage;
}  // namespace engine

/// One slot of the wheel.
class WheelUnlockable : public engine::Component {
public:
    static void Describe(base::TypeBuilder<WheelUnlockable>& type);

    enum class WheelRarity { COMMON, RARE, VERY_RARE, AMAZING, NEAR_IMPOSSIBLE };
    /// A skin slot has no icon and pays nothing.
    enum class UnlockableType { GEMS, MONEY, SKIN };

    void SetupUnlockable(base::Shared<engine::Sprite> sprite);
    void RedeemUnlockable() const;

    WheelRarity wheelRarity = WheelRarity::COMMON;
    float targetZRot = 1;  ///< The wheel's angle, in degrees, that brings this slot under the pointer.
    base::Ref<engine::Label> quantity;
    base::Ref<engine::UiImage> img;
    UnlockableType unlockableType = UnlockableType::GEMS;
    int gemReward = 1;
    int cashReward = 1;
};
