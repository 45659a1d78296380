#pragma once

#include <map>
#include <memory>
#include <string>

#include "crosspromo/ad_unit_controller_base.h"
#include "crosspromo/icons/icon_display.h"

namespace Tessel::CrossPromo {

class InteractiveIconsController;

/// A small square picture of another of our games, placed in the game's own interface; a tap opens its store page.
/// The front end shows the picture; the icon loads it, records its impression and handles the click.
class InteractiveIcon : public base::Object, public IAd, public IAdInteractions {
public:
    InteractiveIcon(std::string id, std::string asset, DisplayedAdInfo adInfo, InteractiveIconsController* controller);
    ~InteractiveIcon() override;

    const std::string& id() const { return _id; }
    const std::string& asset() const { return _asset; }
    const DisplayedAdInfo& adInfo() const { return _adInfo; }
    base::Shared<InteractiveIconsUI::IconDisplay> iconDisplay() const { return _iconDisplay; }
    bool impressionTracked() const { return _impressionTracked; }

    /// Starts loading the picture, with a new loader each time; ends in `Shown` or `ShowFailed`.
    void Show() override;
    void Hide() override;
    /// Frees the picture and lets the controller hand out the same game again.
    void Destroy() override;
    void Click() override;
    /// Only the first counts; the queue moved when the icon was handed out.
    void Impress() override;

    /// The picture once loaded, else nothing with a warning.
    base::Shared<engine::Texture> Tex() const;
    bool IsReady() const { return Tex() != nullptr; }

    bool IsVisible = false;
    bool IsUnloaded() const { return _isUnloaded; }

private:
    void OnIconDisplayed(bool success);

    std::string _id;
    std::string _asset;
    DisplayedAdInfo _adInfo;
    base::Shared<InteractiveIconsUI::IconDisplay> _iconDisplay;
    base::Ref<InteractiveIconsController> _controller;
    bool _impressionTracked = false;
    bool _isUnloaded = false;
    int _showCount = 0;
};

/// Hands out one icon per promoted game at a time, so that no game shows twice among the icons alive.
class InteractiveIconsController : public AdUnitControllerBase {
public:
    AdUnit SupportedAdUnit() const override { return AdUnit::InteractiveIcon; }
    void Initialize() override { controller = this; }
    void Deinitialize() override {
        if (controller.get() == this) controller = nullptr;
    }
    base::Shared<IAd> GetAdForPlacement(const std::string& placement) override;
    void OnAdUnloaded(const std::string& adId);

    const std::map<std::string, base::Shared<InteractiveIcon>>& icons() const { return _icons; }

    static inline base::Ref<InteractiveIconsController> controller;

private:
    bool HasLiveIcon(const std::string& promotedAppId) const;

    std::map<std::string, base::Shared<InteractiveIcon>> _icons;
};

}  // namespace Tessel::CrossPromo
