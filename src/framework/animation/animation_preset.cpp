/*
 * Registers the preset's fields by name, and creates, shows and hides the equipment of its
 * animations. `Initialize` has to run before `OnPlay` can show anything, since it makes the copies
 * that are switched.
 */
#include "framework/animation/animation_preset.h"

#include "base/reflection/type_builder.h"
#include "engine/animation/animator_controller.h"

namespace QAL {

void AnimationPreset::Describe(base::TypeBuilder<AnimationPreset>& type) {
    type.Field("animationController", &AnimationPreset::animationController);
    type.Field("animations", &AnimationPreset::animations);
}

void AnimationPreset::AnimationEquip::Describe(base::TypeBuilder<AnimationEquip>& type) {
    // `item` is left out because it is made at run time. `template` is a C++ keyword, so the
    // member needs another name.
    type.Field("bone", &AnimationEquip::bone).Field("template", &AnimationEquip::templateObject);
}

void AnimationPreset::AnimationData::Describe(base::TypeBuilder<AnimationData>& type) {
    type.Field("type", &AnimationData::type).Field("sequenceName", &AnimationData::sequenceName);
    type.Field("clipLength", &AnimationData::clipLength).Field("equipItems", &AnimationData::equipItems);
    type.Field("speed", &AnimationData::speed);
}

void AnimationPreset::AnimationData::Initialize(base::Ref<engine::Animator> animator) {
    for (AnimationEquip& equip : equipItems) {
        equip.item = Instantiate(equip.templateObject, animator->GetBone(equip.bone));
        equip.item->SetActive(false);
    }
}

void AnimationPreset::AnimationData::ShowEquipment(bool shown) const {
    for (const AnimationEquip& equip : equipItems) {
        // Entries without a copy are passed over, so playing before `Initialize` shows nothing.
        if (equip.item) equip.item->SetActive(shown);
    }
}

}  // namespace QAL
