#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/wired_event.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// A box that the player types a line of text into. A press on it selects it, and with it the keyboard; a press
/// elsewhere, Enter or Escape lets go. `textComponent` shows the text as it was typed, tags and all, on one line at its
/// full size, and moves within its parent so that the caret stays in view: give that parent a `RectMask`.
/// `placeholder` shows while there is no text. The field draws the selection, the underline of what an input method is
/// composing, and a blinking caret, behind its children.
class InputField final : public Widget, public PointerHandler, public DragHandler {
public:
    static void Describe(base::TypeBuilder<InputField>& type);

    /// What may be typed. Anything else is refused, also from a paste.
    enum class ContentType {
        Standard,       ///< Anything but control characters.
        EmailAddress,   ///< Latin letters, digits, one "@", and the marks that addresses allow, no two dots in a row.
        IntegerNumber,  ///< Digits, after a minus sign at most.
        Alphanumeric,   ///< Latin letters and digits.
    };

    /// The field that has the keyboard, or nothing.
    static base::Ref<InputField> selected();
    /// Whether `type` lets `character` in at `position` of `text`.
    static bool Allows(ContentType type, std::u32string_view text, size_t position, char32_t character);

    const std::string& text() const { return _text; }
    /// Keeps what the content type and the limit allow, and raises `onValueChanged` if that changes the text.
    void setText(std::string_view text);
    /// The same without raising anything.
    void SetTextWithoutNotify(std::string_view text);

    bool isFocused() const;
    /// Takes the keyboard, with the caret after the text, unless the field is not interactable.
    void Select();
    void Deselect();
    /// Active, enabled, and interactable with all groups above it.
    bool IsInteractable() const;

    /// Places in the text, in characters. The selection runs from the anchor to the caret.
    int caretPosition() const { return static_cast<int>(_caret); }
    int selectionAnchor() const { return static_cast<int>(_anchor); }
    /// Selects from `anchor` to `caret`, both held within the text.
    void SetSelection(int anchor, int caret);
    std::string selectedText() const;
    /// What an input method is composing, which is shown at the caret but is not yet part of the text.
    std::string composition() const;

    bool Catches(base::Vec2 /*point*/) const override { return true; }
    bool isDrawn() const override { return isFocused(); }
    void Draw(Painter& painter) override;

    base::Ref<Label> textComponent;  ///< By default, the label on the first child of the first child.
    base::Ref<Label> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  ///< In characters; 0 sets none.
    bool interactable = true;
    base::Color caretColor{0.2f, 0.2f, 0.25f};
    float caretWidth = 4;          ///< In canvas units.
    float caretBlinkRate = 0.85f;  ///< Blinks a second; 0 keeps it lit.
    base::Color selectionColor{0.66f, 0.8f, 1, 0.75f};

    /// Each carries the text as it is then.
    WiredEvent<std::string> onValueChanged;
    /// Enter was pressed.
    WiredEvent<std::string> onSubmit;
    /// The field let go of the keyboard, after `onSubmit` if Enter did it.
    WiredEvent<std::string> onEndEdit;
    WiredEvent<std::string> onSelect;
    WiredEvent<std::string> onDeselect;

private:
    void OnCreate() override;
    void OnDeactivate() override { Deselect(); }
    void OnDispose() override { Deselect(); }
    void Tick() override;
    void LateTick() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(base::Vec2 way) const override;
    void OnDragBegin(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    void Take(const TypingEvent& event);
    void Strike(Key key, KeyModifiers modifiers);
    /// What of `typed` may go into `into` at `at`, character by character.
    std::u32string Admit(std::u32string_view into, size_t at, std::u32string_view typed) const;
    /// Replaces the selection with what may go in of `typed`.
    void Insert(std::u32string_view typed);
    void EraseSelection();
    /// Moves the caret, and the anchor with it unless `extends`.
    void MoveCaret(size_t caret, bool extends);
    void SelectWordAt(size_t place);
    void Store(std::u32string characters, bool notifies);
    size_t CaretIndexAt(base::Vec2 screenPoint) const;
    void ShowText();
    /// Keeps the caret inside the label's parent.
    void Scroll();

    std::u32string _characters;
    std::string _text;
    size_t _caret = 0;
    size_t _anchor = 0;
    std::u32string _composition;
    size_t _compositionCursor = 0;
    float _scroll = 0;
    std::optional<base::Vec2> _labelHome;  ///< Where the label stands when nothing is scrolled.
    float _blinkStart = 0;
    float _lastPressTime = -1;
    bool _wasPressed = false;  ///< In this frame.
};

}  // namespace engine
