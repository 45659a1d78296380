/*
 * Implements the objects of the scene tree: their activity, hierarchy, transforms, components and
 * destruction. A parent owns its children, and Adopt and Detach move that ownership without
 * updating anything else, so their callers refresh poses and activity afterwards. World poses are
 * cached and marked stale down the tree by MarkMoved, while activity spreads down through
 * SpreadActivity. In both cases the tree gets its new state first and hooks run after. Destroying
 * an object detaches its tree and leaves the memory to the Scene, because a hook of that tree may
 * still be running.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "base/reflection/type_builder.h"
#include "base/reflection/type_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/waits.h"

namespace engine {
namespace {

using base::Quat;
using base::Ref;
using base::Vec3;

// An axis scaled to zero cannot be undone, so it gives 0 instead of infinity: (6, 4, 5) by (2, 0,
// 5) is (3, 0, 1).
Vec3 DivideOrZero(Vec3 dividend, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) dividend[axis] = divisor[axis] == 0 ? 0 : dividend[axis] / divisor[axis];
    return dividend;
}

base::Routine DestroyLater(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    object->Destroy();
}

}  // namespace

void SceneObject::Describe(base::TypeBuilder<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive).Method("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& created = (parent ? *parent : Scene::root()).AddChild(std::move(name));
    // AddChild leaves the object inactive; this switches it on if its parent is active.
    created.RefreshActivity();
    return &created;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT) throw base::Error("{} cannot go on layer {}", path(), layer);
    // The new layer is stored even when nobody is told: an inactive object changes silently.
    if (std::exchange(_layer, layer) == layer || !_activeInHierarchy) return;
    // Goes by index and reads the count anew each time, since a hook may change the list of
    // components.
    for (int index = 0; index < componentCount(); ++index) {
        if (Component* receiver = ReceiverAt(index))
            receiver->Run("OnHierarchyChanged", &Component::OnHierarchyChanged);
    }
}

std::string SceneObject::path() const { return _parent && !_parent->_isRoot ? _parent->path() + "/" + _name : _name; }

// Activity

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // An object is active only if it is switched on itself and its parent is active; without a
    // parent it is inactive. When that result stays the same, no hook runs.
    if (_activeInHierarchy == (_activeSelf && _parent && _parent->_activeInHierarchy)) return;
    // The whole tree has its new state before the first hook looks at it.
    Scene::LifeCycleBatch batch;
    SpreadActivity(batch.components());
    batch.Run();
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _activeSelf && _parent && _parent->_activeInHierarchy;
    // Stops at a branch whose result does not change. A child that is switched off itself stays
    // inactive when its parent comes on, so nothing below it is touched or reported.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

// Hierarchy

Ref<SceneObject> SceneObject::parent() const { return _parent && !_parent->_isRoot ? _parent : nullptr; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject& newParent = parent ? *parent : Scene::root();
    if (&newParent == _parent || _isDestroyed) return;
    // IsChildOf also holds for the object itself, so this refuses both itself and its descendants
    // as parent. Either would close a loop of ownership cut off from the scene.
    if (newParent.IsChildOf(*this)) throw base::Error("{} cannot become a child of {}", path(), newParent.path());

    // Works out the local pose that gives the same world pose under the new parent. This has to
    // happen before Detach, while the old parent still counts in position, rotation and
    // lossyScale.
    if (keep == Keep::WorldPose) {
        const Vec3 worldPosition = position();
        const Quat localRotation = glm::normalize(glm::conjugate(newParent.rotation()) * rotation());
        Vec3 scale;
        for (int axis = 0; axis < 3; ++axis) {
            // How long the new parent makes this axis of the object.
            const Vec3 direction = glm::mat3_cast(localRotation)[axis];
            scale[axis] = glm::length(base::TransformVector(newParent.localToWorld(), direction));
        }
        // Divides the present world size by the new parent's stretch along each axis: size 6 under
        // a parent that doubles that axis becomes a local scale of 3. No local value has been
        // changed yet, so lossyScale still sees the old pose.
        _localScale = DivideOrZero(lossyScale(), scale);
        _localPosition = newParent.InverseTransformPoint(worldPosition);
        _localRotation = localRotation;
    }
    newParent.Adopt(Detach());
    const bool wasActive = _activeInHierarchy;
    MarkMoved();
    RefreshActivity();
    // Only a tree that was active before and still is gets this hook. One that RefreshActivity has
    // just switched on or off went through the life cycle batch instead.
    if (wasActive && _activeInHierarchy) AnnounceHierarchyChange();
}

Ref<SceneObject> SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw base::Error("{} has no child number {}", path(), index);
    return _children[index].get();
}

// Returns a copy, so a caller such as Scene::Unload can destroy children while it loops over them.
std::vector<Ref<SceneObject>> SceneObject::children() const {
    std::vector<Ref<SceneObject>> copy;
    copy.reserve(_children.size());
    for (const auto& child : _children) copy.emplace_back(child.get());
    return copy;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // A dead end goes on to the next sibling: with two children named "arm", of which only the
        // second has a "hand", "arm/hand" finds the one under the second.
        if (const Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int SceneObject::siblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::setSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // The upper limit is the last place in the full list, which is the end of the list once this
    // object is out. With A, B, C and D, moving A to 9 clamps to 3; B, C and D remain, and
    // inserting at 3 gives B, C, D, A.
    index = base::Clamp(index, 0, _parent->childCount() - 1);
    // Detach clears _parent, so it is kept here and put back after the insertion.
    SceneObject* parent = _parent;
    std::unique_ptr<SceneObject> self = Detach();
    siblings.insert(siblings.begin() + index, std::move(self));
    _parent = parent;
}

void SceneObject::SetAsLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }

SceneObject& SceneObject::AddChild(std::string name) {
    return Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The caller receives the only owner of the object and must store it, or the whole
// tree is deleted. The index is looked up before _parent is cleared, since siblingIndex depends on
// it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + siblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void SceneObject::AnnounceHierarchyChange() {
    // Loops over a list of Refs made beforehand, as a hook may destroy components further on.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>()) {
        if (component && component->_wasCreated) component->Run("OnHierarchyChanged", &Component::OnHierarchyChanged);
    }
}

// Transform

void SceneObject::setLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::setLocalRotation(Quat rotation) {
    if (_localRotation == rotation) return;
    // Kept at unit length because the conjugate serves as the inverse elsewhere in this code,
    // which is true only of unit quaternions.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::setRotation(Quat rotation) {
    setLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    // Writes both values before a single MarkMoved, so that OnMoved runs once and does not see the
    // new position with the old rotation.
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
    _localRotation = glm::normalize(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
    MarkMoved();
}

Vec3 SceneObject::lossyScale() const {
    if (!_parent) return _localScale;
    const Vec3 parentScale = _parent->lossyScale();
    // A parent scaled evenly cannot skew the child, so the scales simply multiply: (1, 2, 3) under
    // 2 is (2, 4, 6).
    if (parentScale == Vec3(parentScale.x)) return _localScale * parentScale.x;

    const glm::mat3 axes = glm::mat3_cast(rotation());
    Vec3 scale;
    // Measures each column of the world matrix along the object's own turned axis, which leaves
    // out skew. Under an unrotated parent of scale (2, 1, 1), a child of scale 1 turned 90 degrees
    // about z gets (1, 2, 1), because its y axis lies along the parent's x.
    for (int axis = 0; axis < 3; ++axis) scale[axis] = glm::dot(axes[axis], Vec3(localToWorld()[axis]));
    return scale;
}

void SceneObject::LookAt(Vec3 point, Vec3 worldUp) {
    const Vec3 direction = base::Normalized(point - position());
    // A zero direction gives nothing to face, so the rotation stays as it is.
    if (direction != Vec3(0)) setRotation(base::LookRotation(direction, worldUp));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = base::AngleAxis(degrees, axis);
    // Turns the offset from the point and adds the point back: an object at (2, 0, 0) turned 180
    // degrees about the y axis through (1, 0, 0) lands at the origin.
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

// Undoes the transforms from the outermost parent inwards, and within each object the position,
// then the rotation, then the scale. An object at (1, 0, 0) with scale 2 and no rotation takes (5,
// 0, 0) to (2, 0, 0).
Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
    if (_isRoot) return point;
    if (_parent) point = _parent->InverseTransformPoint(point);
    return DivideOrZero(glm::conjugate(_localRotation) * (point - _localPosition), _localScale);
}

void SceneObject::RefreshWorld() const {
    _world = {base::Trs(_localPosition, _localRotation, _localScale), _localRotation};
    if (_parent && !_parent->_isRoot) {
        const WorldPose& outer = _parent->world();
        // The rotation is carried beside the matrix because a matrix with uneven scale no longer
        // yields it directly.
        _world = {outer.matrix * _world.matrix, outer.rotation * _localRotation};
    }
    _isWorldStale = false;
}

void SceneObject::MarkMoved() {
    // Marks inactive objects too, since their poses can be read as well. The whole tree is stale
    // before the first OnMoved runs, so no hook reads an old pose from it.
    Walk(Inactive::Include, [](SceneObject& object) { return object._isWorldStale = true; });
    if (!_activeInHierarchy) return;
    Walk(Inactive::Skip, [](SceneObject& object) {
        for (const auto& component : object._components) {
            if (component->_wasCreated && component->Wants(Component::Hook::Moved)) component->OnMoved();
        }
        return true;
    });
}

// Components

Ref<Component> SceneObject::Attach(std::unique_ptr<Component> component) {
    if (_isDestroyed) throw base::Error("A component cannot be added to {}, which is being destroyed", path());
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    // The owner and serial are set before SyncLifeCycle, so that hooks it runs find them in place.
    attached._serial = ++Scene::current()._lastSerial;
    attached.SyncLifeCycle();
    return &attached;
}

Ref<Component> SceneObject::AddComponent(std::string_view typeName) {
    const base::TypeInfo* type = base::TypeRegistry::Find(typeName);
    if (!type) throw base::Error("There is no type named '{}' to add as a component to {}", typeName, path());
    return AddComponent(*type);
}

Ref<Component> SceneObject::AddComponent(const base::TypeInfo& type) {
    std::unique_ptr<base::Object> made = type.createObject ? type.createObject() : nullptr;
    // Checked while the smart pointer still owns the object, so one of the wrong type is deleted
    // when this throws.
    if (!dynamic_cast<Component*>(made.get())) throw base::Error("{} is no component that can be made", type.name);
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

Ref<Component> SceneObject::ComponentAt(int index) const {
    return index >= 0 && index < componentCount() ? _components[index].get() : nullptr;
}

int SceneObject::IndexOf(const Component& component) const {
    const auto found = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    return found == _components.end() ? -1 : static_cast<int>(found - _components.begin());
}

// The index must be in range, unlike in ComponentAt. Gives null for a component that has not been
// created yet or is already disposed.
Component* SceneObject::ReceiverAt(int index) const {
    Component* component = _components[index].get();
    return component->_wasCreated && !component->_isDisposed ? component : nullptr;
}

// Lifetime

void SceneObject::Destroy() { Scene::current()._doomed.emplace_back(this); }

// The object owns the routine, so the wait ends with it if it is destroyed sooner.
void SceneObject::DestroyAfter(float seconds) { Scene::Start(this, DestroyLater(this, seconds)); }

void SceneObject::DestroyImmediate() {
    if (_isDestroyed || _isRoot) return;
    // Marked before any hook runs: a hook that destroys part of this tree again returns at once,
    // SetParent does nothing on these objects, and Attach refuses them new components.
    Walk(Inactive::Include, [](SceneObject& object) { return object._isDestroyed = true; });

    // Every hook still finds the whole tree in place. Only then does anything read as absent.
    SetActive(false);
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component) component->Dispose();
    }
    // A second walk also marks objects that hooks have created inside the tree since the first
    // one.
    Walk(Inactive::Include, [](SceneObject& object) {
        for (const auto& component : object._components) {
            component->_isDisposed = true;
            component->ExpireReferences();
        }
        object.ExpireReferences();
        return object._isDestroyed = true;
    });
    // The memory lives on until Scene::DestroyDoomed clears the remains, as this call may come
    // from a hook of the tree itself.
    Scene::current()._remains.push_back(Detach());
}

// The mark goes on the topmost object, because Scene::Unload looks only at those. A child has the
// answer of whichever top it hangs from at the time.
void SceneObject::MarkPersistent() {
    if (parent()) return _parent->MarkPersistent();
    _isPersistent = true;
}

bool SceneObject::isPersistent() const { return parent() ? _parent->isPersistent() : _isPersistent; }

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    SceneObject& clone = Scene::CloneDormant(*original);
    // The clone is built in the dormant tree, where it is inactive. Moving it under an active
    // parent switches on the finished tree in one batch.
    clone.SetParent(parent, Keep::LocalPose);
    return &clone;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    SceneObject& clone = Scene::CloneDormant(*original);
    // Converted to the new parent's space by hand, because the clone still hangs from the dormant
    // root. SetParent then keeps these local values, and hooks that run on activation find the
    // final pose.
    clone.SetPositionAndRotation(parent ? parent->InverseTransformPoint(position) : position,
                                 parent ? glm::conjugate(parent->rotation()) * rotation : rotation);
    clone.SetParent(parent, Keep::LocalPose);
    return &clone;
}

}  // namespace engine
