#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/system.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text_style.h"
#include "engine/ui/widget_list.h"

namespace engine {

class EventSystem;
class Font;
class Painter;
class Sprite;
class WorldLabel;

/// Hands input to the canvases, lays them out and draws them. For the engine's own use.
class UiSystem final : public System, public base::Object {
public:
    UiSystem();
    ~UiSystem() override;

    static UiSystem& current();

    // Each is forgotten by itself once it is destroyed.
    void Add(Canvas* canvas);
    void Add(WorldLabel* label);
    void Add(EventSystem* eventSystem);

    std::span<const base::Ref<Canvas>> canvases() const { return _canvases; }
    std::span<const base::Ref<WorldLabel>> worldLabels() const { return _worldLabels; }
    base::Ref<EventSystem> eventSystem() const;

    /// The widgets that a press can reach. Good until the next call.
    const WidgetList& CollectPressable();

    Font& font(FontWeight weight);
    /// A white box whose border is the radius of its corners.
    const Sprite& roundedBox() const { return *_roundedBox; }
    ImmediateGui& immediateGui() { return _immediateGui; }

    void ReadInput() override;
    void Layout() override;

private:
    void LayOutCanvases();
    void DrawWorld(const CameraView& view);
    /// Records the screen's widgets before the scene is drawn, so that new glyphs go to GL without waiting for it.
    void RecordScreen();
    void DrawScreen();
    /// Has the driver compile what the UI draws with, in the scene and over it.
    void RehearseDrawing();
    /// Rasterises what the loaded scene's screens show, and sends it to GL, while it loads.
    void PrepareScene();

    std::vector<base::Ref<Canvas>> _canvases;
    std::vector<base::Ref<WorldLabel>> _worldLabels;
    std::vector<base::Ref<EventSystem>> _eventSystems;
    std::map<FontWeight, std::unique_ptr<Font>> _fonts;
    base::Shared<Sprite> _roundedBox;
    std::unique_ptr<Painter> _painter;
    WidgetList _pressable;
    WidgetList _drawn;
    /// Of the recorded screen, for the scene of the next picture.
    float _screenCover = 0;
    ImmediateGui _immediateGui;
};

/// Enters the UI's components and assets into the type registry, and its importers.
void RegisterUiTypes();

}  // namespace engine
