#pragma once

#include "framework/ui/base_screen.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace QAL {

class TimedUpgrade;

/// Shows one booster and its time left, for as long as it runs.
class UITimedBoosterItem : public UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UITimedBoosterItem>& type);

    void Init(base::Ref<TimedUpgrade> booster);
    virtual void RefreshTime();

    std::string timedUpgradeID;
    base::Ref<engine::UiImage> icon;
    base::Ref<engine::Label> time;
    base::Ref<engine::Label> affect;  ///< May be absent.

private:
    void OnFirstFrame() override;

    base::Ref<TimedUpgrade> upgrade;
};

}  // namespace QAL
