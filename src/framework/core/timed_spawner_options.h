#pragma once

namespace QAL {

struct TimedSpawnerOptions {
    /// Where a spawn controller takes its production time from.
    enum class TimingType { FIXED_TIME, FROM_ANIMATION, INSTANT };
};

}  // namespace QAL
