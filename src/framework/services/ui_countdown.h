#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace QAL::Ads {

/// Counts the seconds down on the screen before an interstitial. Its object is active only meanwhile.
class UICountdown : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UICountdown>& type);

    bool isShowing() const { return _isShowing; }
    virtual void ShowCountdown(float time, base::Action<> callback);

    base::Ref<engine::Label> timer;

private:
    void OnCreate() override;

    bool _isShowing = false;
};

}  // namespace QAL::Ads
