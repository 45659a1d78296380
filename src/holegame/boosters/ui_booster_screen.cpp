/*
 * Hands out boosters: the first use of each is free, and a later one is granted once a rewarded ad
 * has been watched. OnClickGet chooses between the two, and both ways end in ApplyBoost, which
 * raises onBoostActivated and starts the effect. The reset event brings the offers back, and the
 * fail and win events take them away.
 */
#include "holegame/boosters/ui_booster_screen.h"

#include "engine/animation/animator.h"
#include "framework/services/ad_manager.h"
#include "holegame/boosters/boost.h"
#include "holegame/flow/game_events.h"

void UIBoosterScreen::Describe(base::TypeBuilder<UIBoosterScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("boosts", &UIBoosterScreen::boosts);
    type.Method("OnClickGet", &UIBoosterScreen::OnClickGet);
}

void UIBoosterScreen::Boost::Describe(base::TypeBuilder<Boost>& type) {
    type.Field("name", &Boost::name).Field("rvIcon", &Boost::rvIcon).Field("adType", &Boost::adType);
}

void UIBoosterScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
    GameEvents::onReset.Add(this, &UIBoosterScreen::ShowOffers);
    GameEvents::onLevelFail.Add(this, &UIBoosterScreen::HideOffers);
    GameEvents::onLevelWin.Add(this, &UIBoosterScreen::HideOffers);
    // Icons start from what HasReceivedFreeBoost reports, so a free use spent before this screen
    // was created shows from the outset.
    for (const Boost& boost : boosts) boost.rvIcon->SetActive(HasReceivedFreeBoost(boost.name));
}

void UIBoosterScreen::Show() {
    UIBaseScreen::Show();
    EnableButtons(true);
}

void UIBoosterScreen::ShowOffers() {
    watchingRVforBoosters = false;
    SetOffers(true);
}

void UIBoosterScreen::SetAnimLayer(std::string_view name, bool on) { anim->SetBool(name, on); }

void UIBoosterScreen::OnClickGet(const std::string& boostId) {
    const Boost& boost = Find(boostId);
    if (!HasReceivedFreeBoost(boostId)) {
        // The free use is marked as spent after the boost has been applied, so an exception on the
        // way leaves it unspent.
        ApplyBoost(boostId);
        return SetHasReceivedFreeBoost(boostId, true);
    }
    watchingRVforBoosters = true;
    // The callback holds its own copy of the id, since the ad may outlast the caller's string.
    QAL::Ads::AdManager::ShowRewarded(boost.adType, base::WhileAlive(this, [this, boostId](bool wasWatched) {
                                          watchingRVforBoosters = false;
                                          if (wasWatched) ApplyBoost(boostId);
                                      }));
}

void UIBoosterScreen::ApplyBoost(const std::string& boostId) {
    const Boost& boost = Find(boostId);
    boost.rvIcon->SetActive(true);
    onBoostActivated.Raise(boost);
    SetAnimLayer(boostId, false);
    boostId == "timer" ? GameEvents::EnterTimerRVWatched() : StartHoleBoost(boostId);
}

void UIBoosterScreen::SetOffers(bool on) {
    // These names do not come from `boosts`, so a further booster needs its name here too for its
    // offer to follow the events.
    for (const char* booster : {"magnet", "income", "timer"}) SetAnimLayer(booster, on);
}

const UIBoosterScreen::Boost& UIBoosterScreen::Find(const std::string& boostId) const {
    const auto found = std::ranges::find(boosts, boostId, &Boost::name);
    if (found == boosts.end()) throw base::Error("There is no booster '{}'", boostId);
    return *found;
}
