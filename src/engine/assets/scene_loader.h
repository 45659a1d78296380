#pragma once

#include <string_view>

#include "base/event.h"
#include "engine/assets/data_node.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Builds objects from data; docs/data_files.md has the format. A faulty file throws `DataError` and changes nothing.
class SceneLoader {
public:
    /// Replaces everything that is not persistent by the scene at `path`. Creation hooks run in the file's order.
    static void Load(std::string_view path);
    static void Load(const DataNode& scene);
    /// Adds the objects of a scene document to what is there. Its references may name objects that exist already.
    static void Add(const DataNode& scene);
    /// Builds the one object of a document outside the scene, as a template.
    static base::Ref<SceneObject> BuildTemplate(const DataNode& document, std::string_view defaultName);

    /// Raised by `Load` before the new scene's first creation hook, and after its last.
    static inline base::Event<> onWillLoad;
    static inline base::Event<> onLoaded;
};

}  // namespace engine
