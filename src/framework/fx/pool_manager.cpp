/*
 * Lends out copies of templates and takes them back, instead of creating and destroying objects
 * for each use. templateLookup finds the pool of a template, and instanceLookup remembers which
 * pool and slot a lent object belongs to. A spawn for an unknown template first warms a pool of
 * one.
 */
#include "framework/fx/pool_manager.h"

#include "base/reflection/type_builder.h"

namespace QAL {

void PoolManager::Describe(base::TypeBuilder<PoolManager>& type) {
    type.Field("logStatus", &PoolManager::logStatus).Field("root", &PoolManager::root);
}

void PoolManager::warmPool(SceneRef templateObject, int size, SceneRef parent) {
    if (templateLookup.contains(templateObject->identity())) {
        throw base::Error("Pool for template {} has already been created", templateObject->name());
    }
    Pool& pool = templateLookup.Set(templateObject.identity(), {templateObject, parent});
    pool.objects.Reserve(std::max(size, 0));
    for (SceneRef& item : pool.objects) item = MakePooledObject(pool);
    dirty = true;
}

PoolManager::SceneRef PoolManager::spawnObject(SceneRef templateObject, base::Vec3 position, base::Quat rotation) {
    if (!templateLookup.contains(templateObject.identity())) warmPool(templateObject, 1);
    Pool& pool = templateLookup[templateObject.identity()];

    // Empty when the pool has just grown, or when the object went with its scene.
    SceneRef& item = pool.objects.GetItem();
    if (!item) item = MakePooledObject(pool);

    // Both are addresses into the containers, so growing these must leave pools and slots in
    // place.
    instanceLookup[item.identity()] = {&pool, &item};
    dirty = true;
    // Placed before activation, so that whatever starts on activation starts at the right spot.
    item->SetPositionAndRotation(position, rotation);
    item->SetActive(true);
    return item;
}

void PoolManager::releaseObject(SceneRef clone) {
    clone->SetActive(false);
    // The entry stays, emptied, so that the next spawn of this object allocates nothing.
    const auto loan = instanceLookup.find(clone.identity());
    // A second release of the same loan ends here too, as the first one emptied the entry, so the
    // slot is not given back twice.
    if (loan == instanceLookup.end() || !loan->second.pool) {
        return base::LogWarning("No pool contains the object: {}", clone->name());
    }
    const auto [pool, item] = std::exchange(loan->second, {});
    pool->objects.ReleaseItem(*item);
    dirty = true;
}

PoolManager::SceneRef PoolManager::InstantiateTemplate(SceneRef templateObject) const {
    const SceneRef clone = Instantiate(templateObject);
    if (root) clone->SetParent(root);
    return clone;
}

void PoolManager::PrintStatus() const {
    for (const auto& [key, pool] : templateLookup) {
        if (!pool.templateObject) continue;
        base::LogInfo("Object Pool for Template: {0} In Use: {1} Total {2}", pool.templateObject->name(),
                      pool.objects.countInUse(), pool.objects.count());
    }
}

void PoolManager::Tick() {
    // While logStatus is off, dirty keeps its value, so changes made meanwhile are reported once
    // it is switched on.
    if (logStatus && std::exchange(dirty, false)) PrintStatus();
}

PoolManager::SceneRef PoolManager::MakePooledObject(const Pool& pool) const {
    const SceneRef clone = InstantiateTemplate(pool.templateObject);
    // The pool's own parent takes precedence over root, which InstantiateTemplate may just have
    // set.
    if (pool.parent) clone->SetParent(pool.parent, engine::Keep::LocalPose);
    clone->SetActive(false);
    return clone;
}

}  // namespace QAL
