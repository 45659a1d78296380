#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class RawImage;
}  // namespace engine

namespace Tessel::CrossPromo {
class EmbeddedSquare;
namespace InteractiveIconsUI {
class InteractiveIconsUiOverlay;
}
}  // namespace Tessel::CrossPromo

/// A scene for testers with the cross-promotion that the game itself never calls: the More Games page, icon slots,
/// the icon overlay and the embedded square video. The debug screen opens it.
class UICrossPromoDemo : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UICrossPromoDemo>& type);

    /// Replaces the game by the demo scene in the next frame.
    static void Open();

    void ShowMoreGames();
    void ClickSquare();
    void NextSquare();
    /// Moves the icons between the slots and the overlay, which would else share the few games between them. A
    /// slot finds a game only once its picture is on the device, so the slots fill up as the pictures come.
    void SwitchIcons();
    /// Back to the game's own scene, in the next frame.
    void BackToGame();

    /// Shows what the square plays.
    base::Ref<engine::RawImage> square;
    /// What the demo is doing, for the tester.
    base::Ref<engine::Label> status;
    /// Holds the icon slots.
    base::Ref<engine::SceneObject> slots;
    base::Ref<Tessel::CrossPromo::InteractiveIconsUI::InteractiveIconsUiOverlay> overlay;

private:
    void OnFirstFrame() override;
    void OnDispose() override;

    base::Routine PlaySquare();
    void SetStatus(std::string text);

    base::Shared<Tessel::CrossPromo::EmbeddedSquare> _square;
    bool _showsOverlay = false;
};
