#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"

namespace Tessel::Assets {

/// Files that were downloaded together. On disk it is a tar archive, gzipped or not, of one folder, which gives the
/// bundle its name. It stays loaded until it is unloaded or nobody holds it.
class AssetBundle {
public:
    /// The loaded bundle of that name, or nothing.
    static base::Shared<AssetBundle> FindLoaded(std::string_view name);

    const std::string& name() const { return _name; }
    /// The file's bytes, or null.
    const std::string* Find(std::string_view fileName) const;
    /// Frees the files. What was made from them stays.
    void Unload();

private:
    friend class AssetBundleLoad;

    std::string _name;
    std::map<std::string, std::string, std::less<>> _files;
};

/// Unpacks a bundle piece by piece, so that a large one can be spread over frames.
class AssetBundleLoad {
public:
    explicit AssetBundleLoad(const std::filesystem::path& file);

    void Step();
    bool isDone() const { return _isDone; }
    float progress() const;
    /// Empty until it is done, and also then when the file is no bundle or one of that name is loaded already.
    base::Shared<AssetBundle> bundle() const { return _isDone ? _bundle : nullptr; }

private:
    void ReadEntry();
    void Complete();
    void Fail();

    std::string _archive;
    size_t _position = 0;
    base::Shared<AssetBundle> _bundle = base::MakeShared<AssetBundle>();
    bool _isDone = false;
};

}  // namespace Tessel::Assets
