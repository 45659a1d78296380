#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math/vector.h"
#include "base/ref.h"

namespace engine {

class Button;
class InputField;
class Label;
class SceneObject;

/// Reads and works the UI as a player does: it sees only what is on the screen, and acts only through the pointer and
/// the keyboard.
///
/// A target is an object's name, the end of its path, or a label's text in double quotes.
class UiDriver {
public:
    /// `stepFrame` runs one frame of `frameSeconds`.
    UiDriver(std::function<void()> stepFrame, double frameSeconds);

    /// The labels with some text that are active, not faded out, and at least partly on the screen, in drawing order.
    static std::vector<base::Ref<Label>> VisibleLabels();
    /// True when a visible label contains `text`.
    static bool Shows(std::string_view text);
    /// The buttons that a tap would click now.
    static std::vector<base::Ref<Button>> LiveButtons();
    /// Whether a tap would click one of the buttons for which `among` holds now. Only those are looked for on the
    /// screen, so it costs far less than `LiveButtons` when they are few of many.
    static bool CanTapAny(const std::function<bool(const Button&)>& among);
    /// The text fields that a tap would give the keyboard now.
    static std::vector<base::Ref<InputField>> LiveFields();
    /// One of the buttons that a tap would click now, picked at random in proportion to its `weight` (at least 0);
    /// none when no button with some weight takes a tap. It tries the buttons one at a time, in the order of a weighted
    /// draw, so it costs far less than a pick from `LiveButtons` when many buttons are on the screen.
    static base::Ref<Button> PickLiveButton(const std::function<float(Button&)>& weight);
    /// One of the text fields that a tap would give the keyboard now, each as likely; none when there is none.
    static base::Ref<InputField> PickLiveField();
    static bool CanTap(std::string_view target);
    /// A pixel at which a press reaches the target. Throws when it is missing, hidden or covered, and says which.
    static base::Vec2 Locate(std::string_view target);
    static base::Vec2 Locate(SceneObject& target);

    /// Presses for one frame and releases in the next.
    void Tap(std::string_view target) const { TapAt(Locate(target)); }
    void TapAt(base::Vec2 screenPoint) const;
    /// Presses, moves evenly for `seconds`, and releases.
    void Drag(base::Vec2 from, base::Vec2 to, double seconds) const;
    /// Types on the keyboard, in one frame. Only a field that has the keyboard hears it.
    void Type(std::string_view text) const;
    /// Shows `text` as an input method composes it; empty ends the composition. In one frame.
    void Compose(std::string_view text) const;
    /// Strikes a key, such as "Enter", "left" or "ctrl+shift+Home", in one frame.
    void Strike(std::string_view keys) const;

private:
    std::function<void()> _stepFrame;
    double _frameSeconds;
};

}  // namespace engine
