#pragma once

#include "gameplay/entity/character_entity_module.h"

namespace QAL {

class IKHands;

/// Carries one object in both hands.
class CharacterHoldObjects : public CharacterEntityModule {
public:
    /// Does nothing while it holds something.
    void HoldObject(base::Ref<engine::SceneObject> obj);
    /// Leaves the object where it is, at the top of the scene, and gives it; absent when there was none.
    base::Ref<engine::SceneObject> ReleaseObject();
    bool isHoldingObject() const { return static_cast<bool>(heldObject); }

    void Initialize(Entity& entity) override;

    base::Ref<IKHands> ik;
    base::Ref<engine::SceneObject> heldObject;

private:
    void BlendHands(float from, float to, base::Action<> onComplete);
};

}  // namespace QAL
