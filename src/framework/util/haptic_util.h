#pragma once

#include "device/haptics.h"

namespace QAL {

/// Haptics that respect the player's switch.
class HapticUtil {
public:
    static void Haptic(device::HapticType type = device::HapticType::Selection);
    /// Dropped when the last limited haptic was less than `frequency` seconds of game time ago.
    static void LimitedHaptic(float frequency = 0.2f, device::HapticType type = device::HapticType::Selection);
    /// A run of six.
    static void SuccessHaptic(device::HapticType type = device::HapticType::Success);

private:
    static inline float lastLimitedHaptic = 0;
};

}  // namespace QAL
