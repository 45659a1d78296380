/*
 * Helpers that act on an object's hierarchy: they set layers recursively, and clear children or
 * components through `GameUtil::SafeDestroy`. Destruction takes effect at the end of the frame, so
 * the lists being walked still hold their entries.
 */
#include "framework/util/scene_object_extensions.h"

#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigid_body.h"
#include "framework/util/game_util.h"

namespace QAL {

using base::Ref;
using engine::SceneObject;

void ISceneObjectExtensions::SetChildLayer(SceneObject& obj, int layer) {
    obj.setLayer(layer);
    for (const Ref<SceneObject>& child : obj.children()) SetChildLayer(*child, layer);
}

void ISceneObjectExtensions::DestroyAllChildren(SceneObject& obj, const std::vector<Ref<SceneObject>>& exclude) {
    for (const Ref<SceneObject>& child : obj.children()) {
        // Only direct children are compared with the list; an excluded object deeper down is not
        // looked for.
        if (std::ranges::count(exclude, child) == 0) GameUtil::SafeDestroy(child);
    }
}

void ISceneObjectExtensions::StripComponents(SceneObject& obj, const std::vector<std::type_index>& exclude) {
    for (const auto& handle : obj.GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
        const engine::Component& component = *handle;
        // Taken through a reference to the component, this is its runtime class, so excluding a
        // base class does not spare classes derived from it.
        const std::type_index type = typeid(component);
        if (std::ranges::count(exclude, type) > 0) continue;
        if (type == typeid(engine::RigidBody)) {
            for (const auto& joint : component.object().GetComponents<engine::FixedJoint>())
                GameUtil::SafeDestroy(joint);
        }
        GameUtil::SafeDestroy(handle);
    }
}

}  // namespace QAL
