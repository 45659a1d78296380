#pragma once

#include "engine/scene/component.h"

namespace QAL {

/// Gives animation events an object to switch or destroy.
class AnimCallbacks : public engine::Component {
public:
    static void Describe(base::TypeBuilder<AnimCallbacks>& type);

    void DisableObject() { referenceObject->SetActive(false); }
    void EnableObject() { referenceObject->SetActive(true); }
    void DestroyObject() { referenceObject->Destroy(); }

    base::Ref<engine::SceneObject> referenceObject;  ///< By default, its own.

private:
    void OnCreate() override;
};

}  // namespace QAL
