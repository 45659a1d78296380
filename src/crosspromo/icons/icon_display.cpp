#include "crosspromo/icons/icon_display.h"

#include "device/files.h"
#include "engine/scene/waits.h"
#include "service_layer/log/log.h"
#include "service_layer/services/host/i_engine_host_service.h"

namespace Tessel::CrossPromo::InteractiveIconsUI {

IconDisplay::IconDisplay(IEngineHostService& host, std::string id, std::string assetPath,
                         std::function<void(bool)> shownCallback)
    : _id(std::move(id)), _assetPath(std::move(assetPath)), _shownCallback(std::move(shownCallback)) {
    _routine = host.StartRoutine(Load());
}

IconDisplay::~IconDisplay() = default;

base::Routine IconDisplay::Load() {
    const base::Ref<IconDisplay> self = this;
    // Loaded in a frame of its own, as a request would be.
    co_await engine::NextFrame();
    if (!self || _isFreed) co_return;
    // The file is read by its path: "file://" is text for the native layer only.
    const auto bytes = device::Files::Read(_assetPath);
    _tex = bytes ? engine::Texture::Decode(*bytes) : nullptr;
    if (!_tex) Log::WarningFormat("[CP] Could not load the icon picture {0}", _assetPath);
    if (_shownCallback) _shownCallback(_tex != nullptr);
}

base::Shared<engine::Texture> IconDisplay::Tex() const {
    if (!_tex) Log::Warning("Texture has not been loaded yet.");
    return _tex;
}

void IconDisplay::Free() {
    _isFreed = true;
    _routine.Stop();
    _tex = nullptr;
    _shownCallback = nullptr;
}

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
