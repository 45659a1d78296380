#include "holegame/wheel/wheel_unlockable.h"

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "holegame/hole/player_character.h"

void WheelUnlockable::Describe(base::TypeBuilder<WheelUnlockable>& type) {
    type.Field("wheelRarity", &WheelUnlockable::wheelRarity).Field("targetZRot", &WheelUnlockable::targetZRot);
    type.Field("quantity", &WheelUnlockable::quantity).Field("img", &WheelUnlockable::img);
    type.Field("unlockableType", &WheelUnlockable::unlockableType).Field("gemReward", &WheelUnlockable::gemReward);
    type.Field("cashReward", &WheelUnlockable::cashReward);
}

void WheelUnlockable::SetupUnlockable(base::Shared<engine::Sprite> sprite) {
    img->sprite = std::move(sprite);
    quantity->text = std::to_string(unlockableType == UnlockableType::GEMS ? gemReward : cashReward);
}

void WheelUnlockable::RedeemUnlockable() const {
    if (!PlayerCharacter::localPlayer) return;
    if (unlockableType == UnlockableType::MONEY) QAL::Currency::playerMoney()->Add(cashReward);
    if (unlockableType == UnlockableType::GEMS) QAL::Currency::playerGems()->Add(gemReward);
}
