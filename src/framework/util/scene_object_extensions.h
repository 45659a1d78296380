#pragma once

#include <typeindex>

#include "engine/scene/component.h"

namespace QAL {

class ISceneObjectExtensions {
public:
    template <class T>
    static base::Ref<T> GetOrAddComponent(engine::SceneObject& obj) {
        return obj.GetOrAddComponent<T>();
    }

    /// Puts the object and everything below it, active or not, on a layer.
    static void SetChildLayer(engine::SceneObject& obj, int layer);
    static void DestroyAllChildren(engine::SceneObject& obj,
                                   const std::vector<base::Ref<engine::SceneObject>>& exclude = {});
    /// Destroys the components at and below the object, but those of exactly the excluded types. Joints go with
    /// their body in any case.
    static void StripComponents(engine::SceneObject& obj, const std::vector<std::type_index>& exclude = {});
};

}  // namespace QAL
