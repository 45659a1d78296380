#pragma once

#include <array>
#include <functional>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

/// Owns every object and runs their hooks. There is one, which the `Engine` owns.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& current();

    /// The hidden object whose children are the top of the scene.
    static SceneObject& root() { return *current()._root; }

    /// The first component of a class or interface, in scene order.
    template <class T>
    static base::Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        return root().GetComponentInChildren<T>(inactive);
    }
    template <class T>
    static std::vector<base::Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        return root().GetComponentsInChildren<T>(inactive);
    }
    /// The first object with this name, or whose path ends with these names.
    static base::Ref<SceneObject> Find(std::string_view path, Inactive inactive = Inactive::Skip);
    /// The active objects with this tag.
    static std::vector<base::Ref<SceneObject>> FindWithTag(std::string_view tag);

    /// Starts a routine for something that is no component. It ends with `owner`; without one, with the scene.
    static base::RoutineHandle Start(const base::Object* owner, base::Routine routine);

    /// Makes an object outside the scene, where no hook runs and no search looks: a template, or a tree being built.
    static base::Ref<SceneObject> CreateDormant(std::string name);
    /// Moves the children of a dormant object into the scene, all at once, and discards it.
    static void AdoptChildren(SceneObject& dormant);
    /// Destroys every object that is not persistent, at once.
    static void Unload();

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;
    friend base::Ref<SceneObject> Instantiate(base::Ref<SceneObject>, base::Ref<SceneObject>);
    friend base::Ref<SceneObject> Instantiate(base::Ref<SceneObject>, base::Vec3, base::Quat, base::Ref<SceneObject>);

    using Hook = Component::Hook;
    using CopyMap = std::unordered_map<base::Object*, base::Object*>;
    static constexpr size_t PER_FRAME_HOOK_COUNT = 4;

    /// The components that take one per-frame hook, in order of creation.
    struct HookList {
        std::vector<base::Ref<Component>> members;
        std::vector<base::Ref<Component>> joining;
    };

    /// Components whose objects have just been switched on or off. Batches nest, and share one buffer.
    class LifeCycleBatch {
    public:
        std::vector<base::Ref<Component>>& components() const { return current()._lifeCycleBuffer; }
        /// Runs the hooks that are due on what has been added since the batch began.
        void Run() const;

    private:
        size_t _begin = components().size();
    };

    static SceneObject& CloneDormant(SceneObject& original);
    static void CopyTree(SceneObject& from, SceneObject& to, CopyMap& copies);

    void Enlist(Component& component);
    void RunFirstFrames();
    void RunHook(Hook hook);
    void Broadcast(const std::function<void(Component&)>& message);
    void DestroyDoomed();
    void DestroyEverything();

    std::unique_ptr<SceneObject> _root;
    std::unique_ptr<SceneObject> _dormantRoot;
    std::array<HookList, PER_FRAME_HOOK_COUNT> _hookLists;
    std::vector<base::Ref<Component>> _awaitingFirstFrame;
    std::vector<base::Ref<Component>> _lifeCycleBuffer;
    std::vector<base::Ref<base::Object>> _doomed;
    /// Destroyed, but possibly still on the call stack.
    std::vector<std::unique_ptr<base::Object>> _remains;
    base::RoutineRunner _routines;
    uint64_t _lastSerial = 0;
};

}  // namespace engine
