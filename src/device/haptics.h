#pragma once

namespace device {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// The desktop cannot vibrate: each haptic is a line of the journal.
class Haptics {
public:
    static void Play(HapticType type);
};

}  // namespace device
