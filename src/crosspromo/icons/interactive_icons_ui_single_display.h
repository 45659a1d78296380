#pragma once

#include "base/priority_queue.h"
#include "crosspromo/icons/interactive_icon.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class CanvasGroup;
class RawImage;
}  // namespace engine

namespace Tessel::CrossPromo {
class CrossPromoService;
}

namespace Tessel::CrossPromo::InteractiveIconsUI {

/// One slot of the canvas UI that shows an icon ad, and on a tap clicks it and moves on to the next one.
///
/// The slots of a freshly loaded scene load in one pass, lowest `priority` first and in the order they were queued
/// among equals, once the service has an icon ready: the order decides which slot receives which game.
class InteractiveIconsUiSingleDisplay : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(base::TypeBuilder<InteractiveIconsUiSingleDisplay>& type);

    void Show();
    void Hide();
    void NextAd();
    /// Stops loading, destroys the ad and leaves the loading pass.
    void Unload();
    void ChangeVisibility(bool visible);

    void OnPointerClick(const engine::PointerEvent& eventData) override;

    bool loadAdAtStart = true;
    int priority = 1;
    base::Ref<engine::RawImage> image;
    base::Ref<engine::CanvasGroup> canvasGroup;

    const base::Shared<InteractiveIcon>& ad() const { return _ad; }
    bool IsVisible() const { return _isVisible; }
    bool forceHide() const { return _forceHide; }

    base::Event<InteractiveIconsUiSingleDisplay&> Shown;
    base::Event<InteractiveIconsUiSingleDisplay&> Hidden;

private:
    using SlotQueue = base::PriorityQueue<base::Ref<InteractiveIconsUiSingleDisplay>, int>;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDispose() override { Release(); }
    /// `Unload` without a word to the listeners.
    void Release();

    /// The shared pass; it runs on the host service, so that it outlives any one slot.
    static base::Routine InitDequeue();
    base::Routine InitLoadSelf();
    base::Routine GetNextAd();
    /// Shows the current ad and reveals the slot once its picture is in.
    base::Routine ShowCurrent();
    base::Shared<InteractiveIcon> TakeNextAd() const;
    void DestroyAd();

    base::Ref<CrossPromoService> _service;
    base::Shared<InteractiveIcon> _ad;
    bool _forceHide = false;
    bool _isVisible = false;
    std::optional<SlotQueue::Ticket> _queued;

    static inline SlotQueue InitQueue;
    static inline bool alreadyStartedInit = false;
};

/// Whether an icon's picture has come and not been let go since.
bool HasPicture(const InteractiveIcon& ad);

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
