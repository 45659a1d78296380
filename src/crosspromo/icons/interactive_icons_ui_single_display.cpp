/*
 * Runs one canvas slot: takes an ad from the service, waits for its picture, puts it on the
 * RawImage and reveals the slot through its CanvasGroup. Slots that load at start queue
 * themselves, and one shared routine on the host lets them load in turn; later changes go through
 * NextAd. The slot keeps its current ad in _ad and destroys it before moving on, which frees the
 * game for other slots.
 */
#include "crosspromo/icons/interactive_icons_ui_single_display.h"

#include "base/reflection/type_builder.h"
#include "crosspromo/cross_promo_service.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "service_layer/core/core.h"
#include "service_layer/log/log.h"
#include "service_layer/services/host/i_engine_host_service.h"

namespace Tessel::CrossPromo::InteractiveIconsUI {

// Goes by the loader instead of InteractiveIcon::IsReady, whose call of Tex logs a warning when
// there was no Show yet.
bool HasPicture(const InteractiveIcon& ad) {
    const auto& display = ad.iconDisplay();
    return display && display->IsReady();
}

void InteractiveIconsUiSingleDisplay::Describe(base::TypeBuilder<InteractiveIconsUiSingleDisplay>& type) {
    using Self = InteractiveIconsUiSingleDisplay;
    type.Field("loadAdAtStart", &Self::loadAdAtStart).Field("priority", &Self::priority);
    type.Field("image", &Self::image).Field("canvasGroup", &Self::canvasGroup);
    type.Method("Show", &Self::Show).Method("Hide", &Self::Hide).Method("NextAd", &Self::NextAd);
    type.Method("Unload", &Self::Unload);
}

void InteractiveIconsUiSingleDisplay::OnCreate() {
    if (!image) image = GetComponent<engine::RawImage>();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!image || !canvasGroup) throw base::Error("An icon slot needs a RawImage and a CanvasGroup");
    _service = Core::GetService<CrossPromoService>();
    // Every slot of a new scene clears it, so that they all join the first pass.
    alreadyStartedInit = false;
}

void InteractiveIconsUiSingleDisplay::OnFirstFrame() {
    ChangeVisibility(false);
    if (!loadAdAtStart) return;
    // Priorities 2, 1 and 1 pushed in this order come out as second, third, first slot.
    _queued = InitQueue.Push(this, priority);
    if (alreadyStartedInit) return;
    const auto host = Core::EngineHost();
    if (!host) {
        Log::Warning("[CP] No engine host service; the icon slots stay hidden.");
        return;
    }
    host->StartRoutine(InitDequeue());
}

base::Routine InteractiveIconsUiSingleDisplay::InitDequeue() {
    alreadyStartedInit = true;
    // At least one frame, so that the slots that start in this frame are queued too.
    co_await engine::NextFrame();
    co_await engine::Until([] {
        const auto service = Core::GetService<CrossPromoService>();
        return service && service->IsAdAvailable(AdUnit::InteractiveIcon);
    });
    // A slot's ticket is cleared once it is popped, so that a later Release does not try to remove
    // an entry that has left the queue.
    while (const auto slot = InitQueue.Pop()) {
        if (!*slot) continue;
        (*slot)->_queued.reset();
        (*slot)->Start((*slot)->InitLoadSelf());
    }
}

base::Routine InteractiveIconsUiSingleDisplay::InitLoadSelf() {
    // `Show` or `NextAd` may have set one meanwhile.
    DestroyAd();
    _ad = TakeNextAd();
    if (!_ad) co_return;
    co_await ShowCurrent();
}

base::Routine InteractiveIconsUiSingleDisplay::GetNextAd() {
    // Taken while the current icon is still alive, so the controller passes over its game and the
    // slot gets a different one. When no other game is ready, the slot ends up empty and hidden.
    auto next = TakeNextAd();
    DestroyAd();
    _ad = std::move(next);
    ChangeVisibility(false);
    if (!_ad) co_return;
    co_await ShowCurrent();
}

base::Routine InteractiveIconsUiSingleDisplay::ShowCurrent() {
    // Holds a share of its own, as _ad may be replaced during the wait; the comparison below then
    // keeps an old picture out of the slot.
    const base::Shared<InteractiveIcon> shown = _ad;
    shown->Show();
    co_await engine::Until([shown] { return HasPicture(*shown); });
    if (_ad != shown) co_return;
    image->texture = shown->Tex();
    ChangeVisibility(true);
}

base::Shared<InteractiveIcon> InteractiveIconsUiSingleDisplay::TakeNextAd() const {
    if (!_service) return nullptr;
    return _service->GetAd<InteractiveIcon>();
}

void InteractiveIconsUiSingleDisplay::DestroyAd() {
    if (!_ad) return;
    _ad->Destroy();
    _ad = nullptr;
}

void InteractiveIconsUiSingleDisplay::ChangeVisibility(bool visible) {
    // _forceHide wins over the request: a picture that arrives after Hide is set on the image, but
    // alpha stays 0 and Hidden is raised instead of Shown.
    _isVisible = visible && !_forceHide;
    canvasGroup->alpha = _isVisible ? 1.0f : 0.0f;
    canvasGroup->interactable = _isVisible;
    if (_isVisible)
        Shown.Raise(*this);
    else
        Hidden.Raise(*this);
}

void InteractiveIconsUiSingleDisplay::Hide() {
    _forceHide = true;
    ChangeVisibility(false);
}

void InteractiveIconsUiSingleDisplay::Show() {
    _forceHide = false;
    if (_ad && _ad->IsVisible && HasPicture(*_ad)) {
        const auto texture = _ad->Tex();
        // With the picture not in yet, the loading routine under way reveals the slot.
        if (image->texture == texture)
            ChangeVisibility(true);
        else
            image->texture = texture;
        return;
    }
    NextAd();
}

void InteractiveIconsUiSingleDisplay::NextAd() {
    // Ends a load still under way, so that its picture cannot reveal the slot later. The shared
    // pass is not affected, as it runs on the host.
    StopAllRoutines();
    Start(GetNextAd());
}

void InteractiveIconsUiSingleDisplay::OnPointerClick(const engine::PointerEvent& /*eventData*/) {
    if (!_isVisible) return;
    if (_ad) _ad->Click();
    NextAd();
}

void InteractiveIconsUiSingleDisplay::Unload() {
    Release();
    // Tested so that listeners of a slot already hidden do not hear Hidden again.
    if (_isVisible) ChangeVisibility(false);
}

void InteractiveIconsUiSingleDisplay::Release() {
    StopAllRoutines();
    DestroyAd();
    // A slot that is gone must not be handed an ad by a pass still waiting.
    if (_queued) InitQueue.Remove(*std::exchange(_queued, std::nullopt));
    if (image) image->texture = nullptr;
}

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
