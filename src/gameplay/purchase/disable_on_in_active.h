#pragma once

#include "gameplay/purchase/ui_purchaseable_button.h"

namespace QAL {

/// Beside a buy button: names the next level, and shows arrows while a tap would get it.
class DisableOnInActive : public engine::Component {
public:
    static void Describe(base::TypeBuilder<DisableOnInActive>& type);

    bool ShouldHideArrow() const;

    base::Ref<engine::Label> upgradeButtonText;
    std::vector<base::Ref<engine::UiImage>> arrows;
    std::string upgradeButtonPrefix;

private:
    void OnCreate() override { self = GetComponent<UIPurchaseableButton>(); }
    void LateTick() override;

    base::Ref<UIPurchaseableButton> self;
};

}  // namespace QAL
