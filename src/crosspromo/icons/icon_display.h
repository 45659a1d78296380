#pragma once

#include <functional>
#include <string>

#include "base/routine.h"
#include "engine/render/texture.h"

namespace Tessel {
class IEngineHostService;
}

namespace Tessel::CrossPromo::InteractiveIconsUI {

/// The loaded picture of one icon ad. It reads the PNG that the download pipeline stored, in a routine of the host
/// service, and reports whether a picture came.
class IconDisplay : public base::Object {
public:
    /// Starts loading at once; `shownCallback` runs in a later frame, unless the picture was freed before.
    IconDisplay(IEngineHostService& host, std::string id, std::string assetPath,
                std::function<void(bool)> shownCallback);
    ~IconDisplay() override;

    const std::string& id() const { return _id; }
    const std::string& assetPath() const { return _assetPath; }
    bool IsReady() const { return _tex != nullptr; }
    /// Nothing, with a warning, until loaded.
    base::Shared<engine::Texture> Tex() const;
    /// Lets go of the picture, also of one that is still on its way.
    void Free();

    bool hidden = false;  ///< Not read.

private:
    base::Routine Load();

    std::string _id;
    std::string _assetPath;
    std::function<void(bool)> _shownCallback;
    base::Shared<engine::Texture> _tex;
    base::RoutineHandle _routine;
    bool _isFreed = false;
};

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
