#include "holegame/ui/ui_android_ad_icon.h"

#include "base/reflection/type_builder.h"
#include "framework/services/sdk_manager.h"
#include "holegame/services/remote_polling.h"

void UIAndroidAdIcon::Describe(base::TypeBuilder<UIAndroidAdIcon>& type) {
    type.Field("target", &UIAndroidAdIcon::target);
}

void UIAndroidAdIcon::OnFirstFrame() {
    target->SetActive(false);
    WhenRemoteConfigIsReady(this, [this] {
        CheckReviewMode();
        // The start-up manager learns of review mode by asking once a second, and so later than this.
        InvokeRepeating([this] { CheckReviewMode(); }, 1, 1);
    });
}

void UIAndroidAdIcon::CheckReviewMode() { object().SetActive(QAL::Core::SDKManager::reviewMode); }
