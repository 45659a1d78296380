/*
 * Sends the game's analytics events and keeps the two saved counters that go with them. Track
 * reads both counters at the moment of sending, so the handlers that change a counter do so only
 * after their event is out.
 */
#include "holegame/services/tilvane_analytics_manager.h"

#include "framework/services/analytics_manager.h"
#include "holegame/flow/saved_values.h"

namespace {

constexpr std::string_view STORE = "Analytics";

void Track(std::string event, const sdk::EventParameters& details = {}) {
    sdk::EventParameters parameters{{"NumPlays", std::to_string(TilvaneAnalyticsManager::numPlays())},
                                    {"Level", std::to_string(TilvaneAnalyticsManager::levelNum())}};
    for (const auto& [name, value] : details) parameters.Set(name, value);
    QALAnalytics::AnalyticsManager::TrackEvent(std::move(event), std::move(parameters));
}

}  // namespace

void TilvaneAnalyticsManager::OnLevelStart() {
    Track("OnLevelStart");
    // After a completed level, the first start reports 0 plays, the second 1 and the third 2.
    setNumPlays(Incremented(numPlays()));
}

void TilvaneAnalyticsManager::OnLevelComplete() {
    Track("OnLevelComplete");
    setLevelNum(Incremented(levelNum()));
    // Both counters move after the event, so a completion is still reported under the level just
    // finished, with the starts it took: three starts give NumPlays 3.
    setNumPlays(0);
}

void TilvaneAnalyticsManager::OnBuyUpgrade(const std::string& upgradeName) {
    Track("OnBuyUpgrade", {{"Upgrade", upgradeName}});
}

void TilvaneAnalyticsManager::OnUnlockSkin(const std::string& skinName, const std::string& actionTaken) {
    Track("OnUnlockSkin", {{"Skin", skinName}, {"Action", actionTaken}});
}

int TilvaneAnalyticsManager::numPlays() { return ReadSaved<int>(STORE, "numPlays"); }

void TilvaneAnalyticsManager::setNumPlays(int count) { QAL::Database::Write(STORE, "numPlays", count); }

int TilvaneAnalyticsManager::levelNum() { return ReadSaved<int>(STORE, "levelNum"); }

void TilvaneAnalyticsManager::setLevelNum(int count) { QAL::Database::Write(STORE, "levelNum", count); }
