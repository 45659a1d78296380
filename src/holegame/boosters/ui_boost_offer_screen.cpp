/*
 * Runs the dialog for one booster at a time: Show copies its record into boost and fills the
 * dialog, and the buttons then act on that copy. Getting it is free until the saved mark is set;
 * after that it depends on a rewarded video.
 */
#include "holegame/boosters/ui_boost_offer_screen.h"

#include "base/text/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/services/ad_manager.h"
#include "holegame/boosters/boost.h"
#include "holegame/ui/ui_main_screen.h"

void UIBoostOfferScreen::Describe(base::TypeBuilder<UIBoostOfferScreen>& type) {
    using Self = UIBoostOfferScreen;
    type.Base<UIBaseScreen>();
    type.Field("boostDescription", &Self::boostDescription).Field("boostIcon", &Self::boostIcon);
    type.Field("rvIcon", &Self::rvIcon).Field("boosts", &Self::boosts);
    // The lambda picks the overload that takes an id.
    type.Method("ShowBoost", [](Self& screen, const std::string& boostId) { screen.Show(boostId); });
    type.Method("OnClickGet", &Self::OnClickGet).Method("OnClickNoThanks", &Self::OnClickNoThanks);
}

void UIBoostOfferScreen::Boost::Describe(base::TypeBuilder<Boost>& type) {
    type.Field("name", &Boost::name).Field("description", &Boost::description).Field("icon", &Boost::icon);
    type.Field("adType", &Boost::adType);
}

void UIBoostOfferScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
}

void UIBoostOfferScreen::Show(const std::string& boostId) {
    const auto found = std::ranges::find(boosts, boostId, &Boost::name);
    // Thrown before anything changes, so a booster already shown stays intact.
    if (found == boosts.end()) throw base::Error("There is no offer of the booster '{}'", boostId);
    boost = *found;

    Show();
    const bool needsVideo = hasReceivedFreeBoost();
    boostIcon->sprite = boost.icon;
    // The free offer drops the phrase: "Watch a short video to grow" becomes "grow". The wording
    // in data has to match it exactly.
    boostDescription->text =
        needsVideo ? boost.description : base::Replace(boost.description, "Watch a short video to ", "");
    rvIcon->SetActive(needsVideo);
    onBoostViewed.Raise(boost);
    EnableButtons(true);
}

void UIBoostOfferScreen::OnClickGet() {
    // Locks the buttons until the answer comes, so that a second click does not ask for another
    // video.
    EnableButtons(false);
    const base::Action<bool> answer = base::WhileAlive(this, [this](bool isEarned) {
        // Without a reward the dialog stays open for another try.
        if (!isEarned) return EnableButtons(true);
        Hide();
        ApplyBoost();
        SetHasReceivedFreeBoost(boost.name, true);
    });
    // The free path calls the same answer at once, so both ways apply the booster and set the
    // mark.
    hasReceivedFreeBoost() ? QAL::Ads::AdManager::ShowRewarded(boost.adType, answer) : answer(true);
}

void UIBoostOfferScreen::OnClickNoThanks() {
    EnableButtons(false);
    Hide();
}

void UIBoostOfferScreen::ApplyBoost() {
    onBoostActivated.Raise(boost);
    UIMainScreen::instance->SetAnimLayer(boost.name, false);
    StartHoleBoost(boost.name);
}

bool UIBoostOfferScreen::hasReceivedFreeBoost() const { return HasReceivedFreeBoost(boost.name); }
