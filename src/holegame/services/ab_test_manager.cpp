/*
 * Fills the shared balance values from the remote configuration once it is ready, each under its
 * own key and with a default. The three multipliers come with a range check, while the easy mode
 * and the revive level have none.
 */
#include "holegame/services/ab_test_manager.h"

#include "holegame/services/remote_polling.h"

namespace {

/// Beyond this, an upgrade would throw the hole off the level or make it too big to swallow anything.
constexpr float MAX_MULTIPLIER = 10;

// 0 and negative values fail, 10 passes, and NaN fails too.
bool IsSensibleMultiplier(float multiplier) { return multiplier > 0 && multiplier <= MAX_MULTIPLIER; }

}  // namespace

void ABTestManager::OnFirstFrame() {
    WhenRemoteConfigIsReady(this, [this] { GetRemoteParameters(); });
}

void ABTestManager::GetRemoteParameters() {
    EasyMode();
    SetReviveLevel();
    SpeedMultiplerConfig();
    SizeMultiplerConfig();
    EarningsMultiplerConfig();
}

// A late value does not switch the level at once, as `LevelDatabase` plays by its latched copy.
void ABTestManager::EasyMode() { PollRemoteValue(this, "USE_EASY_MODE", false, USE_EASY_MODE); }

void ABTestManager::SetReviveLevel() { PollRemoteValue(this, "MIN_RV_REVIVE_LEVEL", 1, firstReviveLevel); }

void ABTestManager::SpeedMultiplerConfig() {
    PollRemoteValue(this, "UPGRADE_SPEED_MULTIPLER", 1.0f, speedMultipler, IsSensibleMultiplier);
}

void ABTestManager::SizeMultiplerConfig() {
    PollRemoteValue(this, "UPGRADE_SIZE_MULTIPLER", 1.0f, sizeMultipler, IsSensibleMultiplier);
}

void ABTestManager::EarningsMultiplerConfig() {
    PollRemoteValue(this, "UPGRADE_EARNINGS_MULTIPLER", 1.0f, earningsMultipler, IsSensibleMultiplier);
}
