/*
 * Gives time on a timed upgrade for a rewarded video. The upgrade's own begin and expire events
 * hide and show the offer, so a click changes no visibility itself.
 */
#include "holegame/boosters/ui_auto_click_offer.h"

#include "framework/services/ad_manager.h"
#include "gameplay/boosters/timed_upgrade.h"

void UIAutoClickOffer::Describe(base::TypeBuilder<UIAutoClickOffer>& type) {
    type.Field("id", &UIAutoClickOffer::id).Field("timeToAdd", &UIAutoClickOffer::timeToAdd);
    type.Field("adType", &UIAutoClickOffer::adType);
    type.Method("OnClick", &UIAutoClickOffer::OnClick).Method("Show", &UIAutoClickOffer::Show);
    type.Method("Hide", &UIAutoClickOffer::Hide);
}

void UIAutoClickOffer::OnFirstFrame() {
    const base::Ref<QAL::TimedUpgrade> upgrade = QAL::TimedUpgradeManager::Get(id);
    upgrade->onBegin.Add(this, &UIAutoClickOffer::Hide);
    upgrade->onExpire.Add(this, &UIAutoClickOffer::Show);
}

void UIAutoClickOffer::OnClick() {
    // Captures copies instead of this, so the time can still be added if the offer is gone when
    // the video ends.
    QAL::Ads::AdManager::ShowRewarded(adType, [id = id, seconds = timeToAdd](bool wasWatched) {
        if (wasWatched) QAL::TimedUpgradeManager::instance()->Add(id, seconds);
    });
}
