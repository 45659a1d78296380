#pragma once

#include <string>

#include "base/ref.h"

namespace engine {

/// Data that lives outside the scene and is shared by whoever uses it: a mesh, a sprite, a price list.
/// Hold it by `base::Shared`.
class Asset : public base::Object, public std::enable_shared_from_this<Asset> {
public:
    /// The file's name without folders and extension, unless it was renamed.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The path that it was loaded by; empty for one made at run time.
    const std::string& path() const { return _path; }

    std::string DebugName() const override;
    bool isSharedOnCopy() const final { return true; }

    /// The described fields have been read from data, or copied. An exception fails the load.
    virtual void OnLoaded() {}

private:
    friend class Assets;

    std::string _name;
    std::string _path;
};

}  // namespace engine
