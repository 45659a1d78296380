#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"

namespace engine {

class SceneObject;

/// The files that ship with the game. A path is relative to the assets folder and has no extension: "data/money".
/// Each is loaded once and kept while the engine runs.
class Assets {
public:
    /// Turns the bytes of a file that is not YAML into an asset, or throws.
    using Importer = std::function<base::Shared<Asset>(std::string bytes)>;

    /// Adds a folder that is searched before those added earlier.
    static void AddRoot(std::filesystem::path folder);
    static void AddImporter(std::string extension, Importer importer);

    /// Throws when the file is missing, is faulty or holds something else.
    template <class T>
    static base::Shared<T> Load(std::string_view path) {
        base::Shared<T> asset = TryLoad<T>(path);
        if (!asset) throw base::Error("There is no {} at '{}'", base::SourceName(typeid(T)), path);
        return asset;
    }

    /// Empty when the file is missing or holds something else. A faulty file still throws.
    template <class T = Asset>
    static base::Shared<T> TryLoad(std::string_view path) {
        return LoadAny(path).As<T>();
    }

    /// The asset in data/ that is named after its class, or nothing.
    template <class T>
    static base::Shared<T> LoadByTypeName() {
        return TryLoad<T>(PathOfType(typeid(T)));
    }

    /// A new asset with the described fields of `original`, named "<name>(Clone)".
    template <class T>
    static base::Shared<T> Copy(const base::Shared<T>& original) {
        return CopyAny(*original).template As<T>();
    }

    /// The dormant object that a file describes, to be passed to `Instantiate`.
    static base::Ref<SceneObject> LoadTemplate(std::string_view path);
    /// The parsed form of "<path>.yaml".
    static const DataNode& LoadDocument(std::string_view path);

    /// Where a file is, by its path with extension. A path that leaves the assets folders finds nothing.
    static std::optional<std::filesystem::path> FindFile(std::string_view fileName);
    /// The bytes of a built-in resource: the file below config/ with this path and any extension.
    static std::optional<std::string> ReadResource(std::string_view path);
    /// The paths of all loadable files below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

private:
    friend class Engine;

    static base::Shared<Asset> LoadAny(std::string_view path);
    static base::Shared<Asset> CopyAny(Asset& original);
    static std::string PathOfType(const std::type_info& type);
    static void ReleaseAll();
};

}  // namespace engine
