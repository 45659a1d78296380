#pragma once

namespace TavraSDK {

/// The treasure timings that the server's public settings carry, in seconds.
struct TreasureSettings {
    static inline float treasurePendingTime = 0;
    static inline float treasreRollTime = 0;
};

}  // namespace TavraSDK
