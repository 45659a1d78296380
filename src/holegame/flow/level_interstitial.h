#pragma once

#include "framework/services/ad_manager.h"
#include "holegame/levels/level_database.h"

/// Asks for an interstitial between two rounds. The first two levels are spared, and the ad rules have the last word.
inline void RequestLevelInterstitial(const QAL::AdVariantReference& placement) {
    if (LevelDatabase::currentLevelIndex() > 1) QAL::Ads::AdManager::ShowInterstitial(placement);
}
