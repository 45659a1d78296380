/*
 * Builds trees of scene objects from parsed documents and hands them to the live scene or back as
 * templates. The first pass creates objects and components and applies names, places and other
 * plain properties at once, while the fields of components are queued. The second pass reads the
 * queue in order, so the values of a template are written before those that override them. `Load`
 * and `Add` give the finished children to `Scene`, which means a faulty document throws before the
 * running scene is touched.
 */
#include "engine/assets/scene_loader.h"

#include <map>

#include "base/reflection/type_builder.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_reader.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using base::Ref;

// Reads without an object finder, so it suits plain values and not references into the scene.
template <class T>
T ReadAs(const DataNode& node) {
    T value{};
    DataReader().Read(base::ValueAt(value), node);
    return value;
}

// `a/b/c` gives `a` and `b/c`, `a` gives `a` and nothing, and `/a` gives an empty name and `a`.
std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
    const size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1)};
}

// Handles leading `.` and `..` steps one by one and leaves the rest to `Find`. `../Door/Knob` goes
// to the parent and looks up `Door/Knob` there; a step above the topmost object gives null.
SceneObject* Below(SceneObject& object, std::string_view path) {
    if (path.empty()) return &object;
    const auto [first, rest] = SplitFirstName(path);
    if (first == ".") return Below(object, rest);
    if (first == "..") return object.parent() ? Below(*object.parent(), rest) : nullptr;
    return object.Find(path).get();
}

/// Builds a dormant tree in two passes: first every object and component, then the fields, so that a reference can
/// name something that stands further down. A tree that is not released is destroyed with the builder.
class TreeBuilder {
public:
    // Decides which keys the top of a document may have and where a path may lead that is not
    // found in the new tree.
    enum class Purpose { NewScene, Addition, Template };

    TreeBuilder(Purpose purpose, std::string name) : _purpose(purpose), _top(Scene::CreateDormant(std::move(name))) {}
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder() {
        if (_top) _top->DestroyImmediate();
    }

    // The queue points into `document`, which must stay alive and unchanged until this returns.
    void Build(const DataNode& document) {
        for (const DataNode& entry : document.children) {
            // A scene hands over only the children of its top object, so other keys would have no
            // effect there.
            if (_purpose != Purpose::Template && entry.key != "children") entry.Fail("a scene has one key, 'children'");
        }
        ApplyObject(*_top, document);
        for (const PendingFields& pending : _pending) {
            // A component may have been removed by a later entry after its fields were queued.
            if (pending.component) ReadFields(*pending.component, *pending.node);
        }
    }

    // Empties `_top`, so that the destructor leaves the tree to the caller.
    SceneObject& Release() { return *std::exchange(_top, nullptr); }

private:
    struct PendingFields {
        Ref<Component> component;
        const DataNode* node;
    };

    void ApplyObject(SceneObject& object, const DataNode& node) {
        // A name with nothing after it is valid and describes an object without changes.
        if (!node.isMap() && !node.isNull()) node.Fail("expected the description of an object");
        // Applied first wherever it stands in the map, so that the other entries override it.
        if (const DataNode* path = node.Find("template")) path->Blame([&] { ApplyTemplate(object, path->AsText()); });

        // Taken after the template and before the entries: it holds what may be overridden, not
        // what this node itself adds.
        const std::vector<Ref<Component>> inherited = object.GetComponents<Component>();
        for (const DataNode& entry : node.children) {
            entry.Blame([&] {
                if (entry.key == "children") {
                    ApplyChildren(object, entry);
                } else if (entry.key != "template" && !ApplyProperty(object, entry)) {
                    // The last resort for a key, so an unknown one is reported as a missing
                    // component.
                    ApplyComponents(object, entry, inherited);
                }
            });
        }
    }

    void ApplyTemplate(SceneObject& object, const std::string& path) {
        // Holds the chain of templates being applied. If `a` uses `b` and `b` uses `a` again, the
        // second `a` is found here instead of recursing without end. The same template used twice
        // side by side is fine, as each is taken off when done.
        if (std::ranges::count(_openTemplates, path) > 0) throw base::Error("the template '{}' contains itself", path);
        _openTemplates.push_back(path);
        // The document of the template may rename the object. The object gets its own name back,
        // and the template's name is noted so that paths written inside the template still find
        // it.
        std::string ownName = object.name();
        ApplyObject(object, Assets::LoadDocument(path));
        _templateNames.emplace(&object, object.name());
        object.setName(std::move(ownName));
        _openTemplates.pop_back();
    }

    // False means that the key is no property and may name a component.
    static bool ApplyProperty(SceneObject& object, const DataNode& entry) {
        if (entry.key == "name") {
            object.setName(entry.AsText());
        } else if (entry.key == "tag") {
            object.setTag(entry.AsText());
        } else if (entry.key == "layer") {
            object.setLayer(Layers::Parse(entry.AsText()));
        } else if (entry.key == "active") {
            object.SetActive(ReadAs<bool>(entry));
        } else if (entry.key == "position") {
            object.setLocalPosition(ReadAs<base::Vec3>(entry));
        } else if (entry.key == "rotation") {
            object.setLocalRotation(ReadAs<base::Quat>(entry));
        } else if (entry.key == "scale") {
            object.setLocalScale(ReadAs<base::Vec3>(entry));
        } else {
            return false;
        }
        return true;
    }

    void ApplyChildren(SceneObject& object, const DataNode& children) {
        if (!children.isMap() && !children.isNull()) children.Fail("expected a map from names to objects");
        for (const DataNode& entry : children.children) {
            // A child that a template already made is changed, not made twice. The key may be a
            // path, which reaches deeper into the template.
            Ref<SceneObject> child = object.Find(entry.key);
            if (!child) {
                // `Arm/Hand` makes `Hand` below an existing `Arm`. Without a slash the parent path
                // is empty, which `Below` takes as the object itself, and `slash + 1` wraps round
                // to 0, so the whole key becomes the name.
                const size_t slash = entry.key.rfind('/');
                const std::string parentPath = slash == std::string::npos ? "" : entry.key.substr(0, slash);
                SceneObject* parent = Below(object, parentPath);
                if (!parent) entry.Fail(fmt::format("there is no object '{}'", parentPath));
                child = SceneObject::Create(entry.key.substr(slash + 1), parent);
            }
            ApplyObject(*child, entry);
        }
    }

    void ApplyComponents(SceneObject& object, const DataNode& entry, std::vector<Ref<Component>> inherited) {
        const base::TypeInfo* type = base::TypeRegistry::Find(entry.key);
        if (!type || !type->fromObject) entry.Fail(fmt::format("there is no component '{}'", entry.key));
        // `inherited` is a copy, so this filter does not affect the entries that follow.
        std::erase_if(inherited, [&](const Ref<Component>& component) { return !type->fromObject(component.get()); });

        if (entry.isScalar() && entry.text == "remove") {
            if (inherited.empty()) entry.Fail(fmt::format("there is no {} to remove", entry.key));
            // Removes every inherited component of the type, not just the first.
            for (const Ref<Component>& component : inherited) component->DestroyComponentImmediate();
            return;
        }
        // A single description is treated as a list of one, viewed in place so that the queue can
        // point at it.
        const auto nodes = entry.isList() ? std::span(entry.children) : std::span(&entry, 1);
        // Descriptions are matched to inherited components by position. With one inherited and
        // three described, the first is overridden and two are added.
        for (size_t index = 0; index < nodes.size(); ++index) {
            _pending.push_back(
                {index < inherited.size() ? inherited[index] : object.AddComponent(*type), &nodes[index]});
        }
    }

    void ReadFields(Component& component, const DataNode& node) {
        const DataReader reader([&](std::string_view path) { return Resolve(component.object(), path); });
        const DataNode* enabled = node.Find("enabled");
        if (!enabled) return reader.Read(base::ValueOf(component), node);

        component.setEnabled(ReadAs<bool>(*enabled));
        // `enabled` belongs to the component's state and is taken out, so that the reader does not
        // look for a field of that name. The document is shared and constant, hence the copy.
        DataNode fields = node;
        // `Find` points into `node.children`, so the difference is the index, which is the same in
        // the copy.
        fields.children.erase(fields.children.begin() + (enabled - node.children.data()));
        reader.Read(base::ValueOf(component), fields);
    }

    SceneObject* Resolve(SceneObject& holder, std::string_view path) const {
        const auto [first, rest] = SplitFirstName(path);
        // Relative paths are bound to the holder and are not searched for further out.
        if (first == "." || first == "..") return Below(holder, path);

        const bool isAbsolute = path.starts_with('/');
        if (isAbsolute) path = rest;
        // Searches outwards from the holder, so the nearest match wins. For `Room/Door` held by a
        // lamp in `Room`, nothing lies below the lamp, but its parent answers to `Room` and has a
        // `Door`.
        for (Ref<SceneObject> scope = isAbsolute ? _top : &holder; scope; scope = scope->parent()) {
            if (SceneObject* found = scope->Find(path).get()) return found;
            if (SceneObject* found = AnswersTo(*scope, first) ? Below(*scope, rest) : nullptr) return found;
        }
        // A template may name only what stands inside it.
        return _purpose == Purpose::Template ? nullptr : FindAmongSurvivors(path);
    }

    // `Load` unloads the current scene right after building, so a new scene may refer only to
    // persistent objects. An addition joins the current scene and may refer to all of it.
    SceneObject* FindAmongSurvivors(std::string_view path) const {
        SceneObject* found = Scene::root().Find(path).get();
        return found && (_purpose == Purpose::Addition || found->isPersistent()) ? found : nullptr;
    }

    // An object placed as `LeftDoor` from a template named `Door` answers to both names.
    bool AnswersTo(const SceneObject& object, std::string_view name) const {
        const auto [begin, end] = _templateNames.equal_range(&object);
        return object.name() == name ||
               std::any_of(begin, end, [&](const auto& entry) { return entry.second == name; });
    }

    Purpose _purpose;
    Ref<SceneObject> _top;
    std::vector<PendingFields> _pending;
    std::vector<std::string> _openTemplates;
    // One object can have several names here, as a template may itself be based on another.
    std::multimap<const SceneObject*, std::string> _templateNames;
};

}  // namespace

void SceneLoader::Load(std::string_view path) { Load(Assets::LoadDocument(path)); }

void SceneLoader::Load(const DataNode& scene) {
    TreeBuilder builder(TreeBuilder::Purpose::NewScene, "");
    builder.Build(scene);
    // Comes after `Build`, so that an error leaves the old scene running. Listeners of
    // `onWillLoad` run when the old scene is unloaded and the new one is not yet adopted.
    Scene::Unload();
    onWillLoad.Raise();
    Scene::AdoptChildren(builder.Release());
    onLoaded.Raise();
}

// Leaves the current scene in place and raises neither event.
void SceneLoader::Add(const DataNode& scene) {
    TreeBuilder builder(TreeBuilder::Purpose::Addition, "");
    builder.Build(scene);
    Scene::AdoptChildren(builder.Release());
}

// The default name holds unless the document sets one. The tree stays dormant, and the builder no
// longer destroys it.
Ref<SceneObject> SceneLoader::BuildTemplate(const DataNode& document, std::string_view defaultName) {
    TreeBuilder builder(TreeBuilder::Purpose::Template, std::string(defaultName));
    builder.Build(document);
    return &builder.Release();
}

}  // namespace engine
