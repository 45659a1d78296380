/*
 * Swaps between the game's scene and a demo scene, and in the demo drives an embedded square
 * video, a More Games page and two ways of showing icons. The first frame starts a routine that
 * waits until a square can be had and then keeps it in `_square`. The click and next buttons and
 * the disposal share that field, and do nothing while it is empty. What the tester should know
 * goes to the status label.
 */
#include "holegame/ui/ui_cross_promo_demo.h"

#include <algorithm>

#include "crosspromo/cross_promo_service.h"
#include "crosspromo/icons/interactive_icons_ui_overlay.h"
#include "crosspromo/icons/interactive_icons_ui_single_display.h"
#include "engine/assets/scene_loader.h"
#include "engine/render/texture.h"
#include "engine/scene/waits.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "service_layer/core/core.h"
#include "service_layer/services/host/i_engine_host_service.h"

namespace {

using Tessel::Core;
using Tessel::CrossPromo::AdUnit;
using Tessel::CrossPromo::CrossPromoService;
using Tessel::CrossPromo::EmbeddedSquare;

constexpr std::string_view DEMO_SCENE = "scenes/cross_promo_demo";
constexpr std::string_view GAME_SCENE = "scenes/main";
/// Square, as the creatives are.
constexpr int SQUARE_PIXELS = 512;

/// Loading a scene destroys the button that asked for it: it waits for the next frame.
void LoadNextFrame(std::string_view path) {
    const auto host = Core::EngineHost();
    if (!host) throw base::Error("Scenes change only while the services run");
    // The path is copied into a string of its own, since the callback runs after this function has
    // returned and a view might no longer point at anything.
    host->InvokeAfter([scene = std::string(path)] { engine::SceneLoader::Load(scene); }, 0);
}

}  // namespace

void UICrossPromoDemo::Describe(base::TypeBuilder<UICrossPromoDemo>& type) {
    using Self = UICrossPromoDemo;
    type.Field("square", &Self::square).Field("status", &Self::status);
    type.Field("slots", &Self::slots).Field("overlay", &Self::overlay);
    type.Method("ShowMoreGames", &Self::ShowMoreGames).Method("ClickSquare", &Self::ClickSquare);
    type.Method("NextSquare", &Self::NextSquare).Method("BackToGame", &Self::BackToGame);
    type.Method("SwitchIcons", &Self::SwitchIcons);
}

void UICrossPromoDemo::Open() { LoadNextFrame(DEMO_SCENE); }

void UICrossPromoDemo::BackToGame() { LoadNextFrame(GAME_SCENE); }

void UICrossPromoDemo::OnFirstFrame() {
    SetStatus("Waiting for the cross-promotion server");
    Start(PlaySquare());
}

base::Routine UICrossPromoDemo::PlaySquare() {
    // The service is looked up again at each check, so one that is registered late only makes the
    // wait longer.
    co_await engine::Until([] {
        const auto service = Core::GetService<CrossPromoService>();
        return service && service->IsAdAvailable(AdUnit::EmbeddedSquare);
    });
    _square = Core::GetService<CrossPromoService>()->GetAd(AdUnit::EmbeddedSquare).As<EmbeddedSquare>();
    // The ad may still come back empty or be of another type. The routine then ends and leaves the
    // image alone.
    if (!_square) co_return;
    const auto texture = base::MakeShared<engine::RenderTexture>(base::Vec2i(SQUARE_PIXELS));
    square->texture = texture;
    // The ad can call back after this component has gone, so the callback tests its reference
    // before it clears the picture.
    const base::Ref<UICrossPromoDemo> self = this;
    _square->Show(texture, &object(), [self](EmbeddedSquare&) {
        if (self) self->square->texture = nullptr;
    });
    SetStatus("Tap the video to open its store page");
}

void UICrossPromoDemo::ShowMoreGames() {
    const auto service = Core::GetService<CrossPromoService>();
    // A missing service and a missing page both end up as null here and share one message.
    const auto page = service ? service->GetAd(AdUnit::MoreGames) : nullptr;
    if (!page) return SetStatus("No More Games page: the server was not asked for one");
    page->Show();
}

void UICrossPromoDemo::ClickSquare() {
    if (_square) _square->Click();
}

void UICrossPromoDemo::NextSquare() {
    if (_square) _square->Next();
}

void UICrossPromoDemo::SwitchIcons() {
    using Tessel::CrossPromo::InteractiveIconsUI::InteractiveIconsUiSingleDisplay;
    _showsOverlay = !_showsOverlay;
    // Collected once for both directions: all slots are unloaded first, and the same list is shown
    // again when the overlay gives way.
    auto shown = slots->GetComponentsInChildren<InteractiveIconsUiSingleDisplay>();
    for (const auto& slot : shown) slot->Unload();
    if (_showsOverlay) {
        // The slots have already let go of their games, so the overlay can have them. The way back
        // keeps the same order: the overlay unloads before a slot is shown.
        overlay->ShowAll();
        SetStatus("Icons in the overlay, along the bottom");
        return;
    }
    overlay->UnloadAll();
    // In the order in which they load at the start.
    std::ranges::stable_sort(shown, {}, [](const auto& slot) { return slot->priority; });
    // Lower priorities go first, and equal ones keep the order in which they were found: slots
    // with priorities 2, 1, 1 are shown as second, third, first.
    for (const auto& slot : shown) slot->Show();
    SetStatus("Icons in the slots");
}

void UICrossPromoDemo::OnDispose() {
    if (_square) _square->Destroy();
}

void UICrossPromoDemo::SetStatus(std::string text) {
    if (status) status->text = std::move(text);
}
