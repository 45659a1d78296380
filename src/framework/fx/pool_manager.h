#pragma once

#include <unordered_map>

#include "base/object_pool.h"
#include "base/ordered_map.h"
#include "framework/core/singletons.h"

namespace QAL {

/// Pools of scene objects, one for each template.
class PoolManager : public SafeInstancedManagerBehaviour<PoolManager> {
public:
    static void Describe(base::TypeBuilder<PoolManager>& type);

    using SceneRef = base::Ref<engine::SceneObject>;

    /// Makes `size` inactive copies, under `parent` when there is one. Throws when the template has a pool already.
    static void WarmPool(SceneRef templateObject, int size, SceneRef parent = nullptr) {
        instance()->warmPool(templateObject, size, parent);
    }
    /// Places and activates a copy that is not in use. The pool is made, and grows, as needed.
    static SceneRef SpawnObject(SceneRef templateObject, base::Vec3 position = {}, base::Quat rotation = {}) {
        return instance()->spawnObject(templateObject, position, rotation);
    }
    static void ReleaseObject(SceneRef clone) { instance()->releaseObject(clone); }

    void warmPool(SceneRef templateObject, int size, SceneRef parent = nullptr);
    SceneRef spawnObject(SceneRef templateObject, base::Vec3 position = {}, base::Quat rotation = {});
    void releaseObject(SceneRef clone);
    SceneRef InstantiateTemplate(SceneRef templateObject) const;
    void PrintStatus() const;

    bool logStatus = false;  ///< Prints the status whenever it has changed.
    SceneRef root;           ///< The parent of all pooled objects; may be absent.

private:
    struct Pool {
        SceneRef templateObject;
        SceneRef parent;
        base::ObjectPool<SceneRef> objects;
    };

    /// An object that is out, and its place in its pool.
    struct Loan {
        Pool* pool = nullptr;
        SceneRef* item = nullptr;
    };

    void Tick() override;
    SceneRef MakePooledObject(const Pool& pool) const;

    base::OrderedMap<base::Identity, Pool> templateLookup;
    std::unordered_map<base::Identity, Loan> instanceLookup;
    bool dirty = false;
};

/// Gives a pooled effect back when its particles stop.
class ParticlePoolRelease : public engine::Component {
public:
    void OnParticlesStopped() override { PoolManager::ReleaseObject(&object()); }
};

}  // namespace QAL
