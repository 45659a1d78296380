#pragma once

#include <string>

/// The game's analytics events. Each carries the two counters as they were before it.
class TilvaneAnalyticsManager {
public:
    static void OnLevelStart();
    static void OnLevelComplete();
    static void OnBuyUpgrade(const std::string& upgradeName);
    static void OnUnlockSkin(const std::string& skinName, const std::string& actionTaken);

    /// Saved: starts since the last completed level.
    static int numPlays();
    static void setNumPlays(int count);
    /// Saved: completed levels.
    static int levelNum();
    static void setLevelNum(int count);
};
