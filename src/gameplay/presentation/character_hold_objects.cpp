/*
 * Puts an object in a character's hands and blends the hand IK in or out to match. heldObject
 * decides whether another object is accepted and whether the IK stays active after a release.
 */
#include "gameplay/presentation/character_hold_objects.h"

#include "framework/components/ik_hands.h"
#include "framework/tween/simple_animation.h"
#include "gameplay/character/base_character.h"

namespace QAL {

using base::Ref;
using engine::SceneObject;

void CharacterHoldObjects::Initialize(Entity& entity) {
    CharacterEntityModule::Initialize(entity);
    // The IK component is looked up once the animation is set; HoldObject and ReleaseObject need
    // it, so they must not run earlier.
    character()->DoWhenCharacterAnimationIsSet(
        base::WhileAlive(this, [this] { ik = character()->GetComponentInChildren<IKHands>(); }));
}

void CharacterHoldObjects::HoldObject(Ref<SceneObject> obj) {
    constexpr float BELOW_HANDS = 0.5f;
    if (isHoldingObject()) return;
    heldObject = obj;
    obj->SetParent(&character()->object());
    const IKHandPositions& grips = *ik->handPositions;
    // Halfway between the grips, then lowered: grips at heights 1.2 and 1.4 put the object at 1.3
    // - 0.5 = 0.8.
    obj->setPosition((grips.attachLeft->position() + grips.attachRight->position()) / 2.0f - base::UP * BELOW_HANDS);
    ik->isActive = true;
    BlendHands(0, 1, nullptr);
}

Ref<SceneObject> CharacterHoldObjects::ReleaseObject() {
    // Cleared at once, so a new object can be taken while the hands are still blending out.
    const Ref<SceneObject> released = std::exchange(heldObject, nullptr);
    if (released) released->SetParent(nullptr);
    // The hands stay on whatever has been picked up meanwhile.
    BlendHands(1, 0, base::WhileAlive(this, [this] { ik->isActive = isHoldingObject(); }));
    return released;
}

void CharacterHoldObjects::BlendHands(float from, float to, base::Action<> onComplete) {
    constexpr float SECONDS = 0.4f;
    // Position and rotation of both hands share one weight, and the blend stops touching the IK
    // once this component is gone.
    const auto blend = base::WhileAlive(this, [=, this](float t) {
        ik->leftHandPositionWeight = ik->leftHandRotationWeight = base::Lerp(from, to, t);
        ik->rightHandPositionWeight = ik->rightHandRotationWeight = base::Lerp(from, to, t);
    });
    SimpleAnimation::Animate(SECONDS, 0, TimeStep::SMOOTH, blend, std::move(onComplete));
}

}  // namespace QAL
