#pragma once

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"

namespace QAL {

namespace detail {
/// The object for a service: the only one that carries it, or else a new one. Duplicates are destroyed.
base::Ref<engine::SceneObject> AdoptOrCreateManagerObject(const std::type_info& type,
                                                          const std::vector<base::Ref<engine::SceneObject>>& carriers);
}  // namespace detail

/// A service that always exists: the one in the scene, or else one made on first use, on a persistent object.
template <class T>
class SafeInstancedManagerBehaviour : public engine::Component {
public:
    static base::Ref<T> instance() {
        if (_instance) return _instance;
        std::vector<base::Ref<engine::SceneObject>> carriers;
        for (const base::Ref<T>& found : engine::Scene::FindComponents<T>()) carriers.emplace_back(&found->object());
        return _instance = detail::AdoptOrCreateManagerObject(typeid(T), carriers)->template GetOrAddComponent<T>();
    }

private:
    static inline base::Ref<T> _instance;
};

/// A component that the scene has one of. The one created last wins; absent when the scene has none.
template <class T>
class SafeInstancedBehaviour : public engine::Component {
public:
    static base::Ref<T> instance() {
        if (!_instance) _instance = engine::Scene::FindComponent<T>();
        return _instance;
    }

protected:
    void OnCreate() override { _instance = static_cast<T*>(this); }

private:
    static inline base::Ref<T> _instance;
};

/// A settings asset that is found by its class name. Absent, with an error at each access, when there is none.
template <class T>
class SafeInstancedDataAsset : public engine::Asset {
public:
    static base::Ref<T> instance() {
        if (!_instance) _instance = engine::Assets::LoadByTypeName<T>();
        if (!_instance) {
            base::LogError("No data asset with the name {0} and the type {0} was found in the resources folder",
                           base::SourceName(typeid(T)));
        }
        return _instance;
    }

private:
    static inline base::Ref<T> _instance;
};

}  // namespace QAL
