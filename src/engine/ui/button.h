#pragma once

#include "engine/scene/wired_event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// The tints of a button's graphic in each of its states.
struct ColorBlock {
    static void Describe(base::TypeBuilder<ColorBlock>& type);

    base::Color normal;
    base::Color highlighted{0.96f, 0.96f, 0.96f};  ///< Under the mouse.
    base::Color pressed{0.88f, 0.88f, 0.88f};
    base::Color selected;  ///< From a press on it until the next one elsewhere.
    base::Color disabled{0.75f, 0.75f, 0.75f};
    float colorMultiplier = 1;
    float fadeDuration = 0.08f;  ///< Seconds of unscaled time.
};

/// Raises `onClick` when it is pressed and released. Its whole rectangle takes presses, with or without a graphic.
/// Under the press it shrinks and sinks into its `Shadow`, in the picture only: the transform is left to animations.
class Button final : public Widget, public PointerHandler {
public:
    static void Describe(base::TypeBuilder<Button>& type);

    /// True when it would answer a press now: active, enabled, and interactable with all groups above it.
    bool IsInteractable() const;
    /// Acts as a press and release would.
    void Click();

    void Influence(WidgetContext& context) const override;
    bool Catches(base::Vec2 /*point*/) const override { return true; }

    bool interactable = true;
    WiredEvent<> onClick;
    ColorBlock colors;
    base::Ref<Graphic> targetGraphic;  ///< What `colors` tint; by default, the graphic on this object.
    float pressScale = 0.95f;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void LateTick() override;
    void OnPointerEnter() override { _isHovered = true; }
    void OnPointerExit() override { _isHovered = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { _isPressed = false; }
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

    base::Color StateColor() const;
    void Show(base::Color tint);

    base::Color _tint;
    float _depression = 0;  ///< 0 at rest and 1 fully down. It springs a little past both.
    float _depressionSpeed = 0;
    bool _isPressed = false;
    bool _isHovered = false;
    bool _isSelected = false;
};

}  // namespace engine
