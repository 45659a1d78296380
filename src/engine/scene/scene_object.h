#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/math/vector.h"
#include "base/ref.h"
#include "base/reflection/type_info.h"

namespace engine {

class Component;

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a transform, children and components. Its parent owns it; hold it by `Ref`.
class SceneObject final : public base::Object {
public:
    static void Describe(base::TypeBuilder<SceneObject>& type);

    /// Makes an empty, active object at the origin of `parent`, or of the scene.
    static base::Ref<SceneObject> Create(std::string name, base::Ref<SceneObject> parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    int layer() const { return _layer; }
    void setLayer(int layer);
    /// The names from the top of the scene down to this object, joined by "/".
    std::string path() const;
    std::string DebugName() const override { return path(); }

    // Activity

    bool activeSelf() const { return _activeSelf; }
    /// True when this object and all of its ancestors are active, and it is no template.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// The hooks that this sets off run before it returns.
    void SetActive(bool active);

    // Hierarchy

    /// Empty for an object at the top of the scene.
    base::Ref<SceneObject> parent() const;
    /// Makes this the last child of `parent`, or of the scene when that is empty.
    void SetParent(base::Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    int childCount() const { return static_cast<int>(_children.size()); }
    base::Ref<SceneObject> GetChild(int index) const;
    /// A copy of the list, safe to walk while it changes.
    std::vector<base::Ref<SceneObject>> children() const;
    /// The descendant at a path of names such as "Panel/Title", active or not.
    base::Ref<SceneObject> Find(std::string_view path) const;
    /// True for `ancestor` itself and for everything below it.
    bool IsChildOf(const SceneObject& ancestor) const;
    int siblingIndex() const;
    /// An index beyond either end means that end.
    void setSiblingIndex(int index);
    void SetAsLastSibling();

    // Transform

    base::Vec3 localPosition() const { return _localPosition; }
    void setLocalPosition(base::Vec3 position);
    base::Quat localRotation() const { return _localRotation; }
    void setLocalRotation(base::Quat rotation);
    base::Vec3 localEulerAngles() const { return base::ToEuler(_localRotation); }
    void setLocalEulerAngles(base::Vec3 degrees) { setLocalRotation(base::FromEuler(degrees)); }
    base::Vec3 localScale() const { return _localScale; }
    void setLocalScale(base::Vec3 scale);

    base::Vec3 position() const { return localToWorld()[3]; }
    void setPosition(base::Vec3 position);
    base::Quat rotation() const { return world().rotation; }
    void setRotation(base::Quat rotation);
    void SetPositionAndRotation(base::Vec3 position, base::Quat rotation);
    base::Vec3 eulerAngles() const { return base::ToEuler(rotation()); }
    void setEulerAngles(base::Vec3 degrees) { setRotation(base::FromEuler(degrees)); }
    /// The scale in the world; approximate below a parent that is both rotated and unevenly scaled.
    base::Vec3 lossyScale() const;

    base::Vec3 right() const { return rotation() * base::RIGHT; }
    base::Vec3 up() const { return rotation() * base::UP; }
    base::Vec3 forward() const { return rotation() * base::FORWARD; }

    /// Turns `forward` toward a point of the world; does nothing when the object stands on it.
    void LookAt(base::Vec3 point, base::Vec3 worldUp = base::UP);
    /// Turns about the object's own axes.
    void Rotate(base::Vec3 degrees) { setLocalRotation(_localRotation * base::FromEuler(degrees)); }
    void RotateAround(base::Vec3 point, base::Vec3 axis, float degrees);

    const base::Mat4& localToWorld() const { return world().matrix; }
    base::Vec3 TransformPoint(base::Vec3 local) const { return base::TransformPoint(localToWorld(), local); }
    /// Along an axis that is scaled to nothing the result is 0.
    base::Vec3 InverseTransformPoint(base::Vec3 point) const;
    base::Vec3 TransformDirection(base::Vec3 local) const { return rotation() * local; }
    base::Vec3 InverseTransformDirection(base::Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

    // Components. `T` may be a base class or an interface.

    /// On an active object the component's `OnCreate` and `OnActivate` run before this returns.
    template <class T>
    base::Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// Lets `setUp` fill the component's fields before its hooks run.
    template <class T, class SetUp>
    base::Ref<T> AddComponent(SetUp setUp) {
        auto component = std::make_unique<T>();
        const base::Ref<T> added = component.get();
        setUp(*component);
        Attach(std::move(component));
        return added;
    }
    base::Ref<Component> Attach(std::unique_ptr<Component> component);
    /// A component of a type that is known only at run time, by its name in the type registry (full or short), as
    /// data names it. Throws when no registered type has that name, or the type is no component that can be made.
    base::Ref<Component> AddComponent(std::string_view typeName);
    base::Ref<Component> AddComponent(const base::TypeInfo& type);

    template <class T>
    base::Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    base::Ref<T> GetOrAddComponent() {
        const base::Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    template <class T>
    std::vector<base::Ref<T>> GetComponents() const {
        std::vector<base::Ref<T>> found;
        CollectOwn(found);
        return found;
    }

    /// Looks at this object and then upward.
    template <class T>
    base::Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (inactive == Inactive::Skip && !object->_activeInHierarchy) continue;
            if (const base::Ref<T> found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// Looks at this object, whatever its state, and then depth first at the children that are switched on.
    template <class T>
    base::Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        base::Ref<T> found;
        Walk(inactive, [&](const SceneObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }
    template <class T>
    std::vector<base::Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<base::Ref<T>> found;
        Walk(inactive, [&](const SceneObject& object) { return object.CollectOwn(found), true; });
        return found;
    }

    int componentCount() const { return static_cast<int>(_components.size()); }
    /// Empty when the index is out of range.
    base::Ref<Component> ComponentAt(int index) const;
    int IndexOf(const Component& component) const;

    /// Visits this object and its descendants depth first while `visit` gives true. It must not change the hierarchy.
    template <class Visit>
    bool Walk(Inactive inactive, Visit&& visit) const {
        if (!visit(const_cast<SceneObject&>(*this))) return false;
        for (const auto& child : _children) {
            if ((child->_activeSelf || inactive == Inactive::Include) && !child->Walk(inactive, visit)) return false;
        }
        return true;
    }

    /// Sends a message such as `&Component::OnZoneEnter` to each component, for as long as the object stays active.
    template <class... Parameters, class... Args>
    void Notify(void (Component::*message)(Parameters...), Args... args) {
        for (int index = 0; index < componentCount() && _activeInHierarchy; ++index) {
            if (Component* receiver = ReceiverAt(index)) {
                base::Guarded("a message", this, [&] { (receiver->*message)(args...); });
            }
        }
    }

    // Lifetime

    /// Destroys the object and its children at the end of the frame. Asking again is harmless.
    void Destroy();
    /// Destroys it once this much game time has passed.
    void DestroyAfter(float seconds);
    /// Destroys it now: references read as absent at once, though the memory stays until the end of the frame.
    void DestroyImmediate();
    /// Lets the top-level object that this one belongs to survive scene loads.
    void MarkPersistent();
    bool isPersistent() const;

private:
    friend class Component;
    friend class Scene;

    struct WorldPose {
        base::Mat4 matrix;
        base::Quat rotation;
    };

    explicit SceneObject(std::string name);

    template <class T>
    void CollectOwn(std::vector<base::Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    const WorldPose& world() const {
        if (_isWorldStale) RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    void MarkMoved();

    SceneObject& AddChild(std::string name);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<base::Ref<Component>>& affected);
    void AnnounceHierarchyChange();
    Component* ReceiverAt(int index) const;

    std::string _name;
    std::string _tag;
    SceneObject* _parent = nullptr;  ///< Null only for the scene's hidden roots and for destroyed objects.
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    base::Vec3 _localPosition;
    base::Quat _localRotation;
    base::Vec3 _localScale{1};
    mutable WorldPose _world;
    int _layer = 0;
    mutable bool _isWorldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isRoot = false;
    bool _isPersistent = false;
    bool _isDestroyed = false;
};

/// Makes a deep copy named "<name>(Clone)", with the original's local pose, under `parent` or at the top of the scene.
/// References among the copied objects point at the copies. An active copy's hooks run before this returns.
base::Ref<SceneObject> Instantiate(base::Ref<SceneObject> original, base::Ref<SceneObject> parent = nullptr);

/// Likewise, placed in the world before its hooks run.
base::Ref<SceneObject> Instantiate(base::Ref<SceneObject> original, base::Vec3 position, base::Quat rotation,
                                   base::Ref<SceneObject> parent = nullptr);

}  // namespace engine
