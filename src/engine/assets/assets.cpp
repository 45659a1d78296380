/*
 * Finds files below a list of root folders and keeps what is made from them in one store, under
 * the path without extension. `LoadTemplate` and `LoadAny` look there first, then mark the path
 * with `Loading`, build the result and remember it. A load that throws is not remembered, so a
 * later call tries again. `FindFile` decides which root a file comes from.
 */
#include "engine/assets/assets.h"

#include <map>
#include <set>

#include "base/reflection/type_registry.h"
#include "device/files.h"
#include "engine/assets/data_reader.h"
#include "engine/assets/scene_loader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// `std::less<>` allows a lookup by `string_view` without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

constexpr std::string_view YAML_EXTENSION = ".yaml";

struct Store {
    std::vector<fs::path> roots;  ///< In the order of search.
    ByName<Assets::Importer> importers;
    ByName<DataNode> documents;
    ByName<base::Shared<Asset>> assets;
    ByName<base::Ref<SceneObject>> templates;
    std::set<std::string, std::less<>> loading;
};

Store store;

/// Marks a path as being loaded, so that files which need each other fail instead of recursing.
class Loading {
public:
    explicit Loading(std::string_view path) : _path(path) {
        // If A needs B and B needs A, the second mark for A throws. Its destructor then does not
        // run, so the first mark stays until the outer load ends.
        if (!store.loading.insert(_path).second) throw base::Error("'{}' needs itself", path);
    }
    // A copy would remove the mark while the original load is still going on.
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    ~Loading() { store.loading.erase(_path); }

private:
    std::string _path;
};

// Joining an absolute path to a root would replace the root. Any ".." is refused, even in
// "a/../b", which would end up inside.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& name) { return name == ".."; });
}

// Appends instead of replacing an extension, so "level.1" becomes "level.1.yaml".
std::string DocumentName(std::string_view path) { return std::string(path).append(YAML_EXTENSION); }

// Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
std::string ShortName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

base::Shared<Asset> ReadAsset(std::string_view path) {
    // A document wins over an imported file of the same path.
    if (Assets::FindFile(DocumentName(path))) {
        const DataNode& document = Assets::LoadDocument(path);
        auto asset = std::dynamic_pointer_cast<Asset>(DataReader().ReadTypedObject(document));
        if (!asset) document.Fail(fmt::format("{} is not an asset", document.children[0].key));
        return asset;
    }
    // The map is sorted, so with both ".jpg" and ".png" present the ".jpg" is taken.
    for (const auto& [extension, import] : store.importers) {
        const std::optional<fs::path> file = Assets::FindFile(std::string(path) + extension);
        if (!file) continue;
        try {
            return import(device::Files::Read(*file).value_or(""));
        } catch (const std::exception& error) {
            // Wrapped so that the message names the file, which the importer is not told.
            throw DataError("{}: {}", file->string(), error.what());
        }
    }
    return nullptr;
}

}  // namespace

std::string Asset::DebugName() const {
    return fmt::format("{} '{}'", Object::DebugName(), _path.empty() ? _name : _path);
}

// The newest root is searched first, so its files hide those of the same name in older ones.
// Whatever is already in the store stays.
void Assets::AddRoot(fs::path folder) { store.roots.insert(store.roots.begin(), std::move(folder)); }

void Assets::AddImporter(std::string extension, Importer importer) {
    // "png" and ".png" mean the same. The dot is needed because `List` looks up extensions that
    // include it.
    store.importers[extension.starts_with('.') ? std::move(extension) : "." + extension] = std::move(importer);
}

base::Ref<SceneObject> Assets::LoadTemplate(std::string_view path) {
    // A reference that has become empty counts as unknown, and the template is built again.
    if (const auto known = store.templates.find(path); known != store.templates.end() && known->second) {
        return known->second;
    }
    const Loading loading(path);
    return store.templates[std::string(path)] = SceneLoader::BuildTemplate(LoadDocument(path), ShortName(path));
}

const DataNode& Assets::LoadDocument(std::string_view path) {
    if (const auto known = store.documents.find(path); known != store.documents.end()) return known->second;
    const std::optional<fs::path> file = FindFile(DocumentName(path));
    if (!file) throw base::Error("there is no file '{}' among the assets", DocumentName(path));
    // Map entries do not move, so the reference that is returned stays good until `ReleaseAll`.
    return store.documents.emplace(path, DataNode::ParseFile(*file)).first->second;
}

std::optional<fs::path> Assets::FindFile(std::string_view fileName) {
    if (!StaysInside(fileName)) return std::nullopt;
    for (const fs::path& root : store.roots) {
        // With an error code, a missing folder counts as no file instead of throwing.
        if (std::error_code error; fs::is_regular_file(root / fileName, error)) return root / fileName;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadResource(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& root : store.roots) {
        const fs::path wanted = root / "config" / path;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(wanted.parent_path(), error)) {
            // The path is given without extension: "shop" matches "config/shop.json", but
            // "shop.json" does not, as the stem is only "shop".
            if (entry.is_regular_file() && entry.path().stem() == wanted.filename())
                return device::Files::Read(entry.path());
        }
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    // The set drops paths that occur in several roots and sorts the rest.
    std::set<std::string> paths;
    for (const fs::path& root : store.roots) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, error)) {
            const std::string extension = entry.path().extension().string();
            if (extension == YAML_EXTENSION || store.importers.contains(extension)) {
                // "data/shop.yaml" below a root becomes "data/shop", the form that `LoadAny`
                // takes.
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

base::Shared<Asset> Assets::LoadAny(std::string_view path) {
    if (const auto known = store.assets.find(path); known != store.assets.end()) return known->second;
    const Loading loading(path);
    base::Shared<Asset> asset = ReadAsset(path);
    // Nothing found is not an error here, and it is not remembered either.
    if (!asset) return nullptr;
    // A name that came with the data is kept.
    if (asset->_name.empty()) asset->_name = ShortName(path);
    asset->_path = path;
    store.assets.emplace(path, asset);
    return asset;
}

base::Shared<Asset> Assets::CopyAny(Asset& original) {
    const base::Value source = base::ValueOf(original);
    const base::OwnedValue made = source.type->Create();
    base::CopyValue(made, source);
    // Shares ownership of the whole storage but points at its `Asset` part, which may lie at
    // another address. The copy is not stored, so loading the path still gives the original.
    const std::shared_ptr<Asset> copy(made.storage, static_cast<Asset*>(made.type->toObject(made.address)));
    copy->_name = original._name + "(Clone)";
    copy->OnLoaded();
    return copy;
}

std::string Assets::PathOfType(const std::type_info& type) {
    const std::string name = base::SourceName(type);
    // "game::PriceList" gives "data/PriceList". A name without a colon is used whole.
    return "data/" + name.substr(name.rfind(':') + 1);
}

// Roots and importers go too, so they must be added again before the next load. An asset that is
// still held elsewhere lives on.
void Assets::ReleaseAll() { store = {}; }

}  // namespace engine
