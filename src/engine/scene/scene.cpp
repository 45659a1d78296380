/*
 * Keeps the tree of live objects beside a dormant one and decides when component hooks run. A
 * component waits in one list for its first frame, then joins the list of each per-frame hook it
 * wants, and RunHook settles those lists before it calls their members. SceneObject::Destroy only
 * queues an object; DestroyDoomed carries that out and frees what DestroyImmediate has detached.
 * Hooks can create, switch off or destroy objects, so the loops that call them hold Refs, check
 * them again before use, and go by index where a list can grow.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "base/reflection/type_info.h"

namespace engine {
namespace {

using base::Ref;

Scene* currentScene = nullptr;

}  // namespace

Scene::Scene() : _root(new SceneObject("")), _dormantRoot(new SceneObject("")) {
    _root->_isRoot = _dormantRoot->_isRoot = true;
    // Only this root is switched on. Activity is inherited, so what hangs from the dormant root
    // stays inactive whatever its own setting.
    _root->_activeInHierarchy = true;
    currentScene = this;
}

Scene::~Scene() { currentScene = nullptr; }

Scene& Scene::current() {
    if (!currentScene) throw base::Error("There is no scene: the engine is not running");
    return *currentScene;
}

Ref<SceneObject> Scene::Find(std::string_view path, Inactive inactive) {
    Ref<SceneObject> found;
    root().Walk(inactive, [&](const SceneObject& object) {
        found = object.Find(path);
        // SceneObject::Find looks at inactive children too, so an inactive match has to be dropped
        // here.
        if (found && inactive == Inactive::Skip && !found->activeInHierarchy()) found = nullptr;
        return !found;
    });
    return found;
}

std::vector<Ref<SceneObject>> Scene::FindWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    root().Walk(Inactive::Skip, [&](SceneObject& object) {
        if (!object._isRoot && object.tag() == tag) found.emplace_back(&object);
        return true;
    });
    return found;
}

base::RoutineHandle Scene::Start(const base::Object* owner, base::Routine routine) {
    return current()._routines.Start(owner, std::move(routine));
}

Ref<SceneObject> Scene::CreateDormant(std::string name) { return &current()._dormantRoot->AddChild(std::move(name)); }

void Scene::AdoptChildren(SceneObject& dormant) {
    const LifeCycleBatch batch;
    // Taking the list out first leaves the dormant object empty, so destroying it below does not
    // take the children along.
    for (auto& child : std::exchange(dormant._children, {})) {
        SceneObject& adopted = root().Adopt(std::move(child));
        for (const Ref<Component>& component : adopted.GetComponentsInChildren<Component>(Inactive::Include)) {
            // Fresh serials order the components by their arrival in the scene, since RunHook
            // sorts by serial.
            component->_serial = ++current()._lastSerial;
        }
        adopted.MarkMoved();
        adopted.SpreadActivity(batch.components());
    }
    dormant.DestroyImmediate();
    batch.Run();
}

void Scene::Unload() {
    for (const Ref<SceneObject>& object : root().children()) {
        if (object && !object->isPersistent()) object->DestroyImmediate();
    }
}

void Scene::LifeCycleBatch::Run() const {
    // The end is fixed before any hook runs. A hook that switches something opens its own batch
    // behind this one and cuts the buffer back when done: with entries 0 to 4 here, a nested batch
    // uses 5 and up, then resizes to 5. Entries are fetched by index each time because that growth
    // can move the buffer.
    const size_t end = components().size();
    for (const bool builtIn : {true, false}) {
        for (size_t index = _begin; index < end; ++index) {
            Component* component = components()[index].get();
            if (component && component->_isBuiltIn == builtIn) component->SyncLifeCycle();
        }
    }
    components().resize(_begin);
}

SceneObject& Scene::CloneDormant(SceneObject& original) {
    SceneObject& clone = *CreateDormant(original.name() + "(Clone)");
    CopyMap copies;
    try {
        CopyTree(original, clone, copies);
    } catch (...) {
        clone.DestroyImmediate();
        throw;
    }

    // Runs only after the whole tree is copied, because a reference may point to an object copied
    // later. A reference to something inside the original tree is turned to its copy; one that
    // points outside is not in the map and keeps its target.
    const auto redirect = [&](base::Value reference) {
        const auto copy = copies.find(reference.type->getTarget(reference.address));
        if (copy != copies.end()) reference.type->setTarget(reference.address, copy->second);
    };
    for (const auto& [from, to] : copies) base::ForEachReference(base::ValueOf(*to), redirect);
    return clone;
}

void Scene::CopyTree(SceneObject& from, SceneObject& to, CopyMap& copies) {
    copies[&from] = &to;
    to._tag = from._tag;
    to._layer = from._layer;
    to._activeSelf = from._activeSelf;
    to._localPosition = from._localPosition;
    to._localRotation = from._localRotation;
    to._localScale = from._localScale;

    for (const auto& component : from._components) {
        const base::Value source = base::ValueOf(*component);
        if (!source.type->createObject) throw base::Error("{} cannot be cloned", component->DebugName());
        std::unique_ptr<Component> copy(static_cast<Component*>(source.type->createObject().release()));
        base::CopyValue(base::ValueOf(*copy), source);
        // Set before Attach, which calls SyncLifeCycle at once.
        copy->_enabled = component->_enabled;
        copies[component.get()] = to.Attach(std::move(copy)).get();
    }
    for (const auto& child : from._children) CopyTree(*child, to.AddChild(child->_name), copies);
}

void Scene::Enlist(Component& component) {
    // A component comes through here twice: first it is queued for its first frame, then
    // RunFirstFrames sends it on to the hook lists. The bits in _listedHooks keep it from entering
    // the same list twice.
    if (!component._hadFirstFrame) {
        _awaitingFirstFrame.emplace_back(&component);
        return;
    }
    for (size_t index = 0; index < PER_FRAME_HOOK_COUNT; ++index) {
        const auto hook = static_cast<Hook>(index);
        if (!component.Wants(hook) || (component._listedHooks & Component::Bit(hook)) != 0) continue;
        component._listedHooks |= Component::Bit(hook);
        _hookLists[index].joining.emplace_back(&component);
    }
}

void Scene::RunFirstFrames() {
    // The list grows while it is walked: what a hook creates gets its first frame in the same round.
    for (size_t index = 0; index < _awaitingFirstFrame.size(); ++index) {  // NOLINT(modernize-loop-convert)
        Component* component = _awaitingFirstFrame[index].get();
        if (!component || !component->_isAwake || component->_hadFirstFrame) continue;
        // Must be set before Enlist, which would otherwise queue the component here again instead
        // of adding it to the hook lists. It also makes a second entry for the same component be
        // skipped.
        component->_hadFirstFrame = true;
        Enlist(*component);
        component->Run("OnFirstFrame", &Component::OnFirstFrame);
    }
    _awaitingFirstFrame.clear();
}

void Scene::RunHook(Hook hook) {
    struct Call {
        const char* name;
        void (Component::*method)();
    };
    static constexpr std::array<Call, PER_FRAME_HOOK_COUNT> CALLS{{{"PhysicsTick", &Component::PhysicsTick},
                                                                   {"Tick", &Component::Tick},
                                                                   {"LateTick", &Component::LateTick},
                                                                   {"OnImmediateGui", &Component::OnImmediateGui}}};
    RunFirstFrames();

    HookList& list = _hookLists[static_cast<size_t>(hook)];
    const bool hasNewMembers = !list.joining.empty();
    list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
    list.joining.clear();
    // Clearing the bit lets Enlist add the component again later. Dead Refs must be gone before
    // the sort, which reads each member's serial; erasing keeps the order, so a sort is due only
    // when members have joined.
    std::erase_if(list.members, [hook](const Ref<Component>& component) {
        if (component && component->_isAwake && component->Wants(hook)) return false;
        if (component) component->_listedHooks &= ~Component::Bit(hook);
        return true;
    });
    if (hasNewMembers)
        std::ranges::sort(list.members, {}, [](const Ref<Component>& member) { return member->_serial; });

    const Call& call = CALLS[static_cast<size_t>(hook)];
    // Enlist adds to joining and not to members, so a hook can enlist components during this loop.
    // An earlier hook may have destroyed or switched off a later member, hence the second check.
    for (const Ref<Component>& component : list.members) {
        if (component && component->_isAwake) component->Run(call.name, call.method);
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& message) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        // An earlier receiver may have destroyed or deactivated this one since the list was made.
        if (component && component->_wasCreated && component->object().activeInHierarchy()) {
            base::Guarded("a message", component.get(), [&] { message(*component); });
        }
    }
}

void Scene::DestroyDoomed() {
    for (size_t index = 0; index < _doomed.size(); ++index) {  // NOLINT(modernize-loop-convert): hooks doom more.
        // A copy, because a hook that dooms more can move the vector's storage.
        const Ref<base::Object> doomed = _doomed[index];
        if (const auto object = doomed.As<SceneObject>()) object->DestroyImmediate();
        if (const auto component = doomed.As<Component>()) component->DestroyComponentImmediate();
    }
    _doomed.clear();
    // A routine's locals may point into its owner, so they go first.
    _routines.Sweep();
    // Frees the trees that DestroyImmediate detached, now that no loop above is still working on
    // them.
    _remains.clear();
}

void Scene::DestroyEverything() {
    // Services are persistent and go last. Dispose hooks may make new objects, as a singleton does on first use.
    Unload();
    for (SceneObject* top : {_root.get(), _dormantRoot.get()}) {
        while (!top->_children.empty()) top->_children.back()->DestroyImmediate();
    }
    _routines = {};
    DestroyDoomed();
}

}  // namespace engine
