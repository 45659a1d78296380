#pragma once

#include "engine/scene/component.h"

/// The balance values that the remote configuration can change. Each launch starts from the defaults.
class ABTestManager : public engine::Component {
public:
    void GetRemoteParameters();
    // Each reads one value, and asks again every second while its key is missing.
    void EasyMode();
    void SetReviveLevel();
    void SpeedMultiplerConfig();
    void SizeMultiplerConfig();
    void EarningsMultiplerConfig();

    static inline bool USE_EASY_MODE = false;
    static inline int firstReviveLevel = 1;  ///< Below this level index a time-out fails at once.
    static inline float speedMultipler = 1;
    static inline float sizeMultipler = 1;
    static inline float earningsMultipler = 1;

private:
    void OnFirstFrame() override;
};
