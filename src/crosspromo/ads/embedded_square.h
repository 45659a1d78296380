#pragma once

#include <functional>
#include <optional>
#include <string>

#include "crosspromo/ad_unit_controller_base.h"

namespace engine {
class RenderTexture;
class SceneObject;
class VideoPlayer;
}  // namespace engine

namespace Tessel::CrossPromo {

/// A promoted video that plays inside the game's own interface, into a texture that the caller shows. At the end of
/// each creative it moves on to the next one of its placement by itself.
class EmbeddedSquare : public base::Object, public IAd, public IAdInteractions {
public:
    using HideHandler = std::function<void(EmbeddedSquare&)>;

    EmbeddedSquare(std::string assetUrl, bool isVideo, DisplayedAdInfo info);
    ~EmbeddedSquare() override;

    /// Not the way to show it: raises a not-supported error.
    void Show() override;
    /// Plays into `targetTexture` from a video player on `host`; `hideElementDisplayingAd` hears of the hide.
    void Show(base::Shared<engine::RenderTexture> targetTexture, base::Ref<engine::SceneObject> host,
              HideHandler hideElementDisplayingAd);
    void Click() override;
    void Hide() override;
    /// The same as `Hide`; nothing on a square that is hidden already.
    void Destroy() override;
    void Impress() override;
    /// The next creative now.
    void Next();
    void DelayedNext(float delayInSeconds);

    const std::string& assetUrl() const { return _assetUrl; }
    bool isVideo() const { return _isVideo; }
    bool isDestroyed() const { return _isDestroyed; }
    const DisplayedAdInfo& currentlyDisplayedAdInfo() const { return _info; }
    base::Ref<engine::VideoPlayer> videoPlayer() const { return _videoPlayer; }
    bool isClickRunning() const { return _currentClickTask.has_value(); }

    bool AutoExecuteImpression = true;
    bool AutoDisplayNextCreation = true;
    bool LoopCreationInManualMode = true;

private:
    bool CheckUsable();
    void ShowInternal();
    void OnLoopPointReached();
    void CancelDelayedNext();

    std::string _assetUrl;
    bool _isVideo;
    DisplayedAdInfo _info;
    bool _isDestroyed = false;
    int _creative = 0;  ///< Counts the creatives started.
    base::Ref<engine::VideoPlayer> _videoPlayer;
    base::Ref<engine::SceneObject> _hostObject;
    base::Shared<engine::RenderTexture> _renderTexture;
    HideHandler _hideElementDisplayingAd;
    std::optional<base::Future<bool>> _currentClickTask;
    base::RoutineHandle _delayedNext;
};

/// Hands out embedded squares from the placement's queue; it keeps none of them.
class EmbeddedSquareController : public AdUnitControllerBase {
public:
    AdUnit SupportedAdUnit() const override { return AdUnit::EmbeddedSquare; }
    base::Shared<IAd> GetAdForPlacement(const std::string& placement) override;
};

}  // namespace Tessel::CrossPromo
