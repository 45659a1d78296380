/*
 * Late in each frame, once the buy button on the same object has an item, this rewrites the label
 * and switches the arrows to match that button's state.
 */
#include "gameplay/purchase/disable_on_in_active.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace QAL {

void DisableOnInActive::Describe(base::TypeBuilder<DisableOnInActive>& type) {
    type.Field("upgradeButtonText", &DisableOnInActive::upgradeButtonText).Field("arrows", &DisableOnInActive::arrows);
    type.Field("upgradeButtonPrefix", &DisableOnInActive::upgradeButtonPrefix);
}

bool DisableOnInActive::ShouldHideArrow() const {
    // Without enough money, the arrows stay only while the video button's own object is active;
    // with no video button they hide.
    if (UIPurchaseableButton::IsAffordable(*self->purchasable())) return false;
    return !self->rvSetup.button || !self->rvSetup.button->object().activeSelf();
}

void DisableOnInActive::LateTick() {
    if (!self->isInitialized()) return;
    std::string& text = upgradeButtonText->text;
    text.clear();
    // The sum is made in 64 bits, so the highest int level cannot overflow. Level 3 is shown as
    // "LVL. 4".
    fmt::format_to(std::back_inserter(text), "{} LVL. {}", upgradeButtonPrefix,
                   int64_t{self->purchasable()->currentLevel()} + 1);
    for (const base::Ref<engine::UiImage>& arrow : arrows) arrow->setEnabled(!ShouldHideArrow());
}

}  // namespace QAL
