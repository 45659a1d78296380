#pragma once

#include "base/log.h"
#include "framework/core/typed_objects.h"

namespace QAL {

class Entity;

/// A part of an entity with a key of its own in the entity's save.
class IEntityModule : public virtual IJsonSerializable {
public:
    virtual base::Ref<Entity> owner() const = 0;
    virtual std::string saveKey() const = 0;
    virtual void Initialize(Entity& entity) = 0;
};

/// A component that is built from modules and saves them as one JSON object, under its `type`.
/// A subclass attaches its modules in `OnCreate` and then calls the base's, which loads.
class Entity : public BaseBehaviourType, public ISaveLoad {
public:
    /// Attaches `module`; without one, the first `T` at or below this object, or else a new one.
    template <class T>
    base::Ref<T> InitializeModule(base::Ref<T> module) {
        if (!module) module = GetComponentInChildren<T>();
        if (!module) module = object().AddComponent<T>();
        if (!module) {
            base::LogError("Failed To Initialize Module of type '{0}'", base::SourceName(typeid(T)));
            return nullptr;
        }
        AttachModule(module);
        return module;
    }

    /// Holds the modules whose own JSON is a container with something in it.
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;
    /// Does nothing until the entity has been loaded, so that defaults never replace what is stored.
    void Save() override;
    /// A save that cannot be read is logged, and leaves the modules as they are.
    void Load() override;

    /// Where amounts fly from and to.
    virtual base::Ref<engine::SceneObject> transferAnimationTransform() const { return &object(); }

    /// In order of attachment, which is the order of the keys in the save.
    std::vector<base::Ref<IEntityModule>> entityModules;

protected:
    void OnCreate() override { Load(); }
    void OnFirstFrame() override {}

private:
    void AttachModule(base::Ref<IEntityModule> module);

    bool _isLoaded = false;
    bool _isAttaching = false;
    /// Its modules have restored or written something, so an empty save has something to wipe.
    bool _hasStoredState = false;
};

/// A module that saves nothing unless it overrides the JSON operations.
class EntityModule : public engine::Component, public IEntityModule {
public:
    base::Ref<Entity> owner() const override { return _owner; }
    std::string saveKey() const override { return name(); }
    void Initialize(Entity& entity) override { _owner = &entity; }

    base::Json SerializeJSON() override { return base::Json::object(); }
    void DeserializeJSON(const base::Json& /*data*/) override {}

private:
    base::Ref<Entity> _owner;
};

}  // namespace QAL
