/*
 * Ties the UI to the frame: it keeps the canvases, world labels and event systems, lays canvases
 * out, and hooks drawing into the render passes. World widgets are collected and painted at once
 * in the camera pass, while the screen is recorded when it begins and drawn in the overlay pass.
 * `_drawn` is scratch shared by both, so its contents hold only until the next collection.
 */
#include "engine/ui/ui_system.h"

#include "engine/assets/scene_loader.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"
#include "engine/window/screen.h"

namespace engine {
namespace {

// Corners of 64 on a side of 144 leave a middle strip of 16 that can be stretched without touching
// the curves.
constexpr const char* ROUNDED_BOX =
    R"(<svg viewBox="0 0 144 144" data-border="64"><rect width="144" height="144" rx="64" fill="#fff"/></svg>)";

// Does not own the system; the constructor sets it and the destructor clears it.
UiSystem* instance = nullptr;

template <class T>
void ForgetDestroyed(std::vector<base::Ref<T>>& list) {
    std::erase_if(list, [](const base::Ref<T>& each) { return !each; });
}

}  // namespace

UiSystem::UiSystem() : _roundedBox(Sprite::FromSvg(ROUNDED_BOX)), _painter(std::make_unique<Painter>()) {
    instance = this;
    RenderSystem::current().onCameraPass.Add(this, &UiSystem::DrawWorld);
    RenderSystem::current().onScreenBegins.Add(this, &UiSystem::RecordScreen);
    RenderSystem::current().onOverlayPass.Add(this, [this] { DrawScreen(); });
    Screen::onResized.Add(this, &UiSystem::LayOutCanvases);
    // Until GL is open, nothing can be drawn ahead; a window opens it before this.
    RenderSystem::current().onPrepared.Add(this, &UiSystem::RehearseDrawing);
    SceneLoader::onLoaded.Add(this, &UiSystem::PrepareScene);
    if (RenderSystem::current().isPrepared()) RehearseDrawing();
}

UiSystem::~UiSystem() { instance = nullptr; }

UiSystem& UiSystem::current() {
    if (!instance) throw base::Error("The UI needs a running engine");
    return *instance;
}

void UiSystem::Add(Canvas* canvas) { _canvases.emplace_back(canvas); }

void UiSystem::Add(WorldLabel* label) { _worldLabels.emplace_back(label); }

void UiSystem::Add(EventSystem* eventSystem) { _eventSystems.emplace_back(eventSystem); }

base::Ref<EventSystem> UiSystem::eventSystem() const {
    for (const base::Ref<EventSystem>& each : _eventSystems) {
        // The first active one in order of adding wins. A reference may have died since `Layout`
        // last purged the list, hence the null test.
        if (each && each->isActiveAndEnabled()) return each;
    }
    return nullptr;
}

const WidgetList& UiSystem::CollectPressable() {
    // Refills a member list, so the reference from an earlier call shows the new contents.
    _pressable.CollectPlayersView(WidgetList::World::ThoseTakingPresses);
    return _pressable;
}

Font& UiSystem::font(FontWeight weight) {
    std::unique_ptr<Font>& font = _fonts[weight];
    // Made on first request and held by pointer, so the font itself stays put even if its slot
    // moves.
    if (!font) font = std::make_unique<Font>(weight);
    return *font;
}

void UiSystem::ReadInput() {
    if (const base::Ref<EventSystem> events = eventSystem()) events->Update();
}

void UiSystem::Layout() {
    ForgetDestroyed(_canvases);
    ForgetDestroyed(_worldLabels);
    ForgetDestroyed(_eventSystems);
    _immediateGui.FinishFrame();
    LayOutCanvases();
}

void UiSystem::LayOutCanvases() {
    for (const base::Ref<Canvas>& canvas : _canvases) {
        // Dead references are checked here as well, because a resize or a loaded scene gets here
        // without the purge in `Layout`. Canvases that are not roots are not laid out on their
        // own.
        if (!canvas || !canvas->object().activeInHierarchy() || !canvas->isRoot()) continue;
        base::Guarded("layout", canvas.get(), [&] {
            // `FitToScreen` is an argument, so it runs before the layout that depends on it. When
            // it returns true, inactive objects are laid out too.
            RectTransform::LayOut(canvas->object(), canvas->FitToScreen() ? Inactive::Include : Inactive::Skip);
        });
    }
}

void UiSystem::DrawWorld(const CameraView& view) {
    if (!view.camera) return;
    _drawn.CollectWorld(view);
    _painter->Paint(_drawn);
}

void UiSystem::RehearseDrawing() {
    RenderSystem& render = RenderSystem::current();
    render.Rehearse(RenderSystem::Stage::Scene, [this] { _painter->Rehearse(true); });
    render.Rehearse(RenderSystem::Stage::Overlay, [this] { _painter->Rehearse(false); });
}

void UiSystem::PrepareScene() {
    if (!RenderSystem::current().isPrepared()) return;
    // Comes before collecting, so that the rehearsal draws widgets at their laid-out places.
    LayOutCanvases();
    _drawn.CollectScreen();
    RenderSystem::current().Rehearse(RenderSystem::Stage::Overlay, [this] {
        _painter->Record(_drawn);
        _painter->DrawRecorded();
    });
}

void UiSystem::RecordScreen() {
    _drawn.CollectScreen();
    _painter->Record(_drawn);
    // Kept from the recording until `DrawScreen` hands it to the render system.
    _screenCover = _painter->screenCover();
}

void UiSystem::DrawScreen() {
    _painter->DrawRecorded();
    RenderSystem::current().sceneCover = _screenCover;
    // Comes after the recorded drawing, which may still use pictures in the atlas.
    _painter->atlas().Trim();
}

}  // namespace engine
