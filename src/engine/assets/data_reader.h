#pragma once

#include <functional>

#include "base/reflection/type_info.h"
#include "engine/assets/data_node.h"

namespace engine {

class SceneObject;

/// Fills described values from data; docs/data_files.md has the forms. What a node leaves out keeps its value, so
/// reading a second node over the first overrides it. Anything that does not fit throws `DataError`.
class DataReader {
public:
    /// Finds the object that a path in the data names, or gives null.
    using ObjectFinder = std::function<SceneObject*(std::string_view path)>;

    /// Without a finder the data may refer to assets and templates, but not to objects of a scene.
    explicit DataReader(ObjectFinder findObject = nullptr) : _findObject(std::move(findObject)) {}

    void Read(base::Value value, const DataNode& node) const;
    /// Reads one entry of a map into the field that its key names.
    void ReadField(base::Value record, const DataNode& entry) const;
    /// Makes and fills the object of a node `{TypeName: {fields}}`.
    std::shared_ptr<base::Object> ReadTypedObject(const DataNode& node) const;

private:
    void ReadRecord(base::Value record, const DataNode& node) const;
    void ReadList(base::Value list, const DataNode& node) const;
    void ReadMap(base::Value map, const DataNode& node) const;
    void ReadReference(base::Value reference, const DataNode& node) const;
    void ReadOwner(base::Value owner, const DataNode& node) const;
    void ReadWiredCall(struct WiredCall& call, const DataNode& node) const;
    SceneObject& FindObject(std::string_view path, const DataNode& node) const;

    ObjectFinder _findObject;
};

/// Attribute of a record that reads a form of its own. `read` may hand the usual forms back by giving false.
struct CustomData {
    std::function<bool(void* record, const DataNode& node, const DataReader& reader)> read;
};

}  // namespace engine
