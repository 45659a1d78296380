#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/asset.h"

namespace QAL {

/// The one-off animations that a character or a machine can play, by id.
class AnimationPreset : public engine::Asset {
public:
    static void Describe(base::TypeBuilder<AnimationPreset>& type);

    /// Something that is shown at a bone while an animation plays, such as a tool in the hand.
    struct AnimationEquip {
        static void Describe(base::TypeBuilder<AnimationEquip>& type);

        engine::HumanBone bone{};
        base::Ref<engine::SceneObject> templateObject;  ///< `template` in data.
        base::Ref<engine::SceneObject> item;            ///< The copy that `Initialize` made.
    };

    struct AnimationData {
        static void Describe(base::TypeBuilder<AnimationData>& type);

        /// Makes the equipment, hidden, at the animator's bones.
        void Initialize(base::Ref<engine::Animator> animator);
        void OnPlay() const { ShowEquipment(true); }
        void OnCancel() const { ShowEquipment(false); }

        std::string type;
        std::string sequenceName;  ///< The animator's state.
        float clipLength = 0;      ///< Seconds, at speed 1.
        std::vector<AnimationEquip> equipItems;
        float speed = -1;

    private:
        void ShowEquipment(bool shown) const;
    };

    /// The controller that the preset was made for. Only a note for whoever edits it.
    base::Shared<engine::AnimatorController> animationController;
    std::vector<AnimationData> animations;
};

/// Attribute of a text field whose choices are the ids in the preset of the `GenericAnimation` in another field.
struct GenericAnimationPresetAttribute {
    std::string genericAnimation;
};

/// Attribute of a text field whose choices are the ids in the preset at a path.
struct AnimationPresetAttribute {
    std::string presetPath;
};

}  // namespace QAL
