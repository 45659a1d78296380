#include "holegame/services/ab_test_manager.h"

#include "holegame/services/remote_polling.h"

void ABTestManager::OnFirstFrame() {
    WhenRemoteConfigIsReady(this, [this] { GetRemoteParameters(); });
}

void ABTestManager::GetRemoteParameters() {
    PollRemoteValue(this, "USE_EASY_MODE", false, USE_EASY_MODE);
    PollRemoteValue(this, "MIN_RV_REVIVE_LEVEL", 1, firstReviveLevel);
    PollRemoteValue(this, "UPGRADE_SPEED_MULTIPLER", 1.0f, speedMultipler);
    PollRemoteValue(this, "UPGRADE_SIZE_MULTIPLER", 1.0f, sizeMultipler);
    PollRemoteValue(this, "UPGRADE_EARNINGS_MULTIPLER", 1.0f, earningsMultipler);
}
