#pragma once

#include "framework/services/ad_variant.h"

/// Offers a timed booster for a rewarded video, and hides while that runs.
class UIAutoClickOffer : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIAutoClickOffer>& type);

    void OnClick();
    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }

    std::string id = "AutoClick";
    double timeToAdd = 60;  ///< Seconds.
    QAL::AdVariantReference adType;

private:
    void OnFirstFrame() override;
};
