/*
 * Lets the user edit one line of text, shown by a separate label, with a caret, a selection and
 * the composition of an input method. Tick hands typing events to Take; edits go through Insert,
 * Admit and Store, and Store brings the UTF-8 copy, the caret and the label into step before it
 * raises the change. Places count the code points of `_characters`, not bytes, and the selection
 * runs between `_anchor` and `_caret` in either direction. LateTick refreshes the label and
 * scrolls it to the caret, and Draw adds the selection, the underline and the caret at the label's
 * places.
 */
#include "engine/ui/input_field.h"

#include "base/reflection/type_builder.h"
#include "base/text/strings.h"
#include "device/clipboard.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

using base::Rect;
using base::Ref;
using base::Vec2;
using base::Vec3;

namespace {

/// Two presses this close in time, in unscaled seconds, and in place, in canvas units, are a double click.
constexpr float DOUBLE_CLICK_SECONDS = 0.4f;
// The underline of a composition, in parts of the caret's height: how far above its foot, and how thick.
constexpr float UNDERLINE_LIFT = 0.08f;
constexpr float UNDERLINE_THICKNESS = 0.05f;
constexpr float MIN_UNDERLINE = 2;  ///< Canvas units.

// Shared by all fields, so at most one has the focus. Select and Deselect are what change it.
Ref<InputField> focused;

bool IsAsciiLetterOrDigit(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= U'0' && character <= U'9');
}

// Line breaks and tabs are among these, so what is typed or pasted stays on one line.
bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7f && character < 0xa0); }

std::u32string_view Span(std::u32string_view text, size_t from, size_t to) { return text.substr(from, to - from); }

/// Every point of a rectangle in `from`'s space lies where in `to`'s.
Rect Carry(const Rect& area, const SceneObject& from, const SceneObject& to) {
    return BoxAround(area, [&](Vec3 corner) { return to.InverseTransformPoint(from.TransformPoint(corner)); });
}

}  // namespace

void InputField::Describe(base::TypeBuilder<InputField>& type) {
    type.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("interactable", &InputField::interactable)
        .Field("caretColor", &InputField::caretColor)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("selectionColor", &InputField::selectionColor)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onSubmit", &InputField::onSubmit)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSelect", &InputField::onSelect)
        .Field("onDeselect", &InputField::onDeselect)
        .Method("Select", &InputField::Select)
        .Method("Deselect", &InputField::Deselect)
        .Method("setText", [](InputField& field, const std::string& text) { field.setText(text); });
}

Ref<InputField> InputField::selected() { return focused; }

bool InputField::Allows(ContentType type, std::u32string_view text, size_t position, char32_t character) {
    if (IsControl(character)) return false;
    switch (type) {
        case ContentType::Standard: return true;
        case ContentType::Alphanumeric: return IsAsciiLetterOrDigit(character);
        case ContentType::IntegerNumber:
            // Nothing goes in front of a minus sign.
            if (position == 0 && text.starts_with(U'-')) return false;
            return (character >= U'0' && character <= U'9') || (character == U'-' && position == 0);
        case ContentType::EmailAddress: {
            if (IsAsciiLetterOrDigit(character)) return true;
            if (character == U'@') return text.find(U'@') == std::u32string_view::npos;
            if (character == U'.') {
                // In "a.b" another dot is refused at place 1, where one follows, and at place 2,
                // where one precedes.
                const bool followsDot = position > 0 && text[position - 1] == U'.';
                const bool precedesDot = position < text.size() && text[position] == U'.';
                return position > 0 && !followsDot && !precedesDot;
            }
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(character) != std::u32string_view::npos;
        }
    }
    return false;
}

void InputField::OnCreate() {
    // Without a label set, the field takes the one on the first child of its first child. The
    // label's parent matters too: Draw cuts to its rectangle.
    if (!textComponent && object().childCount() > 0) {
        const Ref<SceneObject> area = object().GetChild(0);
        if (area->childCount() > 0) textComponent = area->GetChild(0)->GetComponent<Label>();
    }
    ShowText();
}

void InputField::setText(std::string_view text) { Store(Admit({}, 0, base::DecodeUtf8(text)), true); }

void InputField::SetTextWithoutNotify(std::string_view text) { Store(Admit({}, 0, base::DecodeUtf8(text)), false); }

std::u32string InputField::Admit(std::u32string_view into, size_t at, std::u32string_view typed) const {
    std::u32string text(into);
    size_t place = at;
    for (const char32_t character : typed) {
        if (characterLimit > 0 && text.size() >= static_cast<size_t>(characterLimit)) break;
        // Each character is judged against the text with the ones before it already in place, so
        // "a..b" typed as an email address becomes "a.b". A refused character is skipped, while a
        // full field ends the loop.
        if (!Allows(contentType, text, place, character)) continue;
        text.insert(place++, 1, character);
    }
    return text.substr(at, place - at);
}

void InputField::Store(std::u32string characters, bool notifies) {
    // Compared before the move below, so that storing the same text again raises nothing.
    const bool changes = characters != _characters;
    _characters = std::move(characters);
    _text = base::EncodeUtf8(_characters);
    // A shorter text may leave both places beyond its end, where taking a part of the string would
    // throw.
    _caret = std::min(_caret, _characters.size());
    _anchor = std::min(_anchor, _characters.size());
    _blinkStart = Time::unscaledTime();
    ShowText();
    if (changes && notifies) onValueChanged.Raise(_text);
}

bool InputField::isFocused() const { return focused == this; }

bool InputField::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void InputField::Select() {
    if (isFocused() || !IsInteractable()) return;
    if (focused) focused->Deselect();
    focused = this;
    _caret = _anchor = _characters.size();
    _blinkStart = Time::unscaledTime();
    const auto own = GetComponent<RectTransform>();
    Input::StartTyping(own ? own->worldRect() : Rect{});
    onSelect.Raise(_text);
}

void InputField::Deselect() {
    if (!isFocused()) return;
    // The focus is dropped before the handlers run, so a call of Deselect from one of them returns
    // at once.
    focused = nullptr;
    Input::StopTyping();
    _composition.clear();
    _anchor = _caret;
    ShowText();
    onEndEdit.Raise(_text);
    onDeselect.Raise(_text);
}

void InputField::SetSelection(int anchor, int caret) {
    // Negative places become 0 before the change to an unsigned type, which would turn them into
    // huge ones.
    const auto within = [this](int place) { return std::clamp<size_t>(std::max(place, 0), 0, _characters.size()); };
    _anchor = within(anchor);
    _caret = within(caret);
    _blinkStart = Time::unscaledTime();
}

std::string InputField::selectedText() const {
    return base::EncodeUtf8(Span(_characters, std::min(_anchor, _caret), std::max(_anchor, _caret)));
}

std::string InputField::composition() const { return base::EncodeUtf8(_composition); }

void InputField::Tick() {
    if (isFocused() && !IsInteractable()) Deselect();
    // A press anywhere else lets go.
    if (isFocused() && Input::wasPointerPressed() && !_wasPressed) Deselect();
    // OnPointerDown sets this mark, which keeps a press on the field itself from ending the edit.
    // It holds for one Tick; left set, it would hide the next press elsewhere.
    _wasPressed = false;
    if (!isFocused()) return;
    for (const TypingEvent& event : Input::typing()) {
        // Enter or Escape can take the focus away in the middle of the list; the events after it
        // are then dropped.
        if (isFocused()) Take(event);
    }
}

void InputField::Take(const TypingEvent& event) {
    switch (event.kind) {
        case TypingEvent::Kind::Text:
            _composition.clear();
            Insert(base::DecodeUtf8(event.text));
            break;
        case TypingEvent::Kind::Composition:
            // The selection goes when a composition starts, so the composed text replaces it and
            // stands at a single place.
            if (!event.text.empty() && _composition.empty()) EraseSelection();
            _composition = base::DecodeUtf8(event.text);
            std::erase_if(_composition, IsControl);
            // Clamped after the control characters are gone, since that may have made the text
            // shorter than the cursor's place.
            _compositionCursor = std::clamp<size_t>(std::max(event.cursor, 0), 0, _composition.size());
            _blinkStart = Time::unscaledTime();
            ShowText();
            break;
        case TypingEvent::Kind::Key:
            // While it composes, the input method has the keys.
            if (_composition.empty()) Strike(event.key, event.modifiers);
            break;
    }
}

void InputField::Strike(Key key, KeyModifiers modifiers) {
    const bool hasSelection = _anchor != _caret;
    const size_t start = std::min(_anchor, _caret);
    const size_t end = std::max(_anchor, _caret);
    switch (key) {
        // The submit comes first, so its handlers run while the field still has the focus; the end
        // of the edit follows.
        case Key::Enter: onSubmit.Raise(_text); return Deselect();
        case Key::Escape: return Deselect();
        case Key::Backspace:
            // Without a selection, the character before the caret is selected first. At the start
            // of the text there is none, and the erasing changes nothing.
            if (!hasSelection && _caret > 0) _anchor = _caret - 1;
            return EraseSelection();
        case Key::Delete:
            if (!hasSelection && _caret < _characters.size()) _anchor = _caret + 1;
            return EraseSelection();
        case Key::Left:
            // With the selection from 1 to 3 and no shift, Left goes to 1 and Right to 3. With
            // shift, the caret moves by one and the anchor stays.
            return MoveCaret(hasSelection && !modifiers.shift ? start : _caret - (_caret > 0 ? 1 : 0), modifiers.shift);
        case Key::Right:
            return MoveCaret(hasSelection && !modifiers.shift ? end : std::min(_caret + 1, _characters.size()),
                             modifiers.shift);
        case Key::Home:
        case Key::Up: return MoveCaret(0, modifiers.shift);
        case Key::End:
        case Key::Down: return MoveCaret(_characters.size(), modifiers.shift);
        default: break;
    }
    if (!modifiers.control) return;
    if (key == Key::A) return SetSelection(0, static_cast<int>(_characters.size()));
    if ((key == Key::C || key == Key::X) && hasSelection) device::Clipboard::setText(selectedText());
    if (key == Key::X) EraseSelection();
    // Pasted text takes the same way as typed text, so the content type and the limit hold for it
    // too.
    if (key == Key::V) Insert(base::DecodeUtf8(device::Clipboard::text()));
}

void InputField::Insert(std::u32string_view typed) {
    const size_t start = std::min(_anchor, _caret);
    std::u32string rest = _characters;
    rest.erase(start, std::max(_anchor, _caret) - start);
    // Judged against the text without the selection, so the characters being replaced free room
    // under the limit. Typing "a" over the "el" of "hello" leaves "hlo" first and then gives
    // "halo".
    const std::u32string admitted = Admit(rest, start, typed);
    // Text that is refused whole leaves the selection as it was.
    if (admitted.empty() && !typed.empty()) return;
    rest.insert(start, admitted);
    // Set before Store, which clamps both to the new text and then raises the change, so handlers
    // find the caret in its new place.
    _caret = _anchor = start + admitted.size();
    Store(std::move(rest), true);
}

void InputField::EraseSelection() { Insert({}); }

void InputField::MoveCaret(size_t caret, bool extends) {
    // The place is not clamped here: callers must pass one from 0 to the length of the text.
    _caret = caret;
    if (!extends) _anchor = caret;
    _blinkStart = Time::unscaledTime();
}

void InputField::SelectWordAt(size_t place) {
    const auto isBlank = [](char32_t character) { return StyledCharacter{character}.isBlank(); };
    // Words end at blanks: in "one two", place 5 selects from 4 to 7. Between two blanks the
    // selection is empty.
    size_t start = std::min(place, _characters.size());
    size_t end = start;
    while (start > 0 && !isBlank(_characters[start - 1])) --start;
    while (end < _characters.size() && !isBlank(_characters[end])) ++end;
    SetSelection(static_cast<int>(start), static_cast<int>(end));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    _wasPressed = true;
    if (!IsInteractable()) return;
    // Asked before Select, which gives the focus: a press that only brings the focus does not
    // complete a double click.
    const bool wasFocused = isFocused();
    Select();
    const size_t place = CaretIndexAt(event.position);
    const float now = Time::unscaledTime();
    if (wasFocused && _lastPressTime >= 0 && now - _lastPressTime <= DOUBLE_CLICK_SECONDS) {
        SelectWordAt(place);
        // The pair is used up, so a third quick press sets the caret instead of selecting the word
        // again.
        _lastPressTime = -1;
        return;
    }
    _lastPressTime = now;
    if (!_composition.empty()) return;
    MoveCaret(place, false);
}

// A mostly upright drag is refused, so the search for a receiver goes on to the objects above.
bool InputField::TakesDrag(Vec2 way) const { return isFocused() && std::abs(way.x) >= std::abs(way.y); }

void InputField::OnDrag(const PointerEvent& event) {
    if (isFocused() && _composition.empty()) MoveCaret(CaretIndexAt(event.position), true);
}

size_t InputField::CaretIndexAt(Vec2 screenPoint) const {
    if (!textComponent) return _characters.size();
    const int place = textComponent->CaretIndexAt(PointerEvent::ToLocal(textComponent->object(), screenPoint));
    return std::min(static_cast<size_t>(std::max(place, 0)), _characters.size());
}

void InputField::LateTick() {
    // Comes first because Scroll measures places in the label's text, the composition included.
    ShowText();
    Scroll();
}

void InputField::ShowText() {
    if (textComponent) {
        std::u32string shown = _characters;
        shown.insert(std::min(_caret, shown.size()), _composition);
        // Kept on one line at its full size, and read as typed, so that places in it are places in the text.
        textComponent->richText = false;
        textComponent->wrap = false;
        textComponent->minSize = textComponent->size;
        textComponent->text = base::EncodeUtf8(shown);
    }
    if (placeholder) placeholder->setEnabled(_characters.empty() && _composition.empty());
}

void InputField::Scroll() {
    if (!textComponent) return;
    const auto label = textComponent->GetComponent<RectTransform>();
    if (!label) return;
    // The resting position is kept from the first call and each scroll is measured from it;
    // otherwise the shifts would add up from frame to frame.
    if (!_labelHome) _labelHome = label->anchoredPosition();
    const Rect box = textComponent->rect();
    const float caret = textComponent->CaretBox(static_cast<int>(_caret + _compositionCursor)).position.x;
    const float textEnd =
        textComponent->CaretBox(static_cast<int>(_characters.size() + _composition.size())).position.x;
    // The caret in view, and no more of the end of the text out of it than that takes.
    const float right = box.max().x - caretWidth;
    // With a box from 0 to 100 and a caret 2 wide, `right` is 98, and a caret at 150 in a text
    // that ends at 200 moves the scroll from 0 to 52. If the text then shrinks to 110 with the
    // caret at its end, the second clamp brings the scroll back to 12.
    _scroll = std::clamp(_scroll, caret - right, std::max(caret - box.min().x, 0.0f));
    _scroll = std::clamp(_scroll, 0.0f, std::max(textEnd - right, 0.0f));
    label->setAnchoredPosition(*_labelHome - Vec2(_scroll, 0));
}

void InputField::Draw(Painter& painter) {
    if (!textComponent || !textComponent->isActiveAndEnabled()) return;
    const SceneObject& label = textComponent->object();
    const auto carried = [&](const Rect& area) { return Carry(area, label, object()); };

    // Only what lies within the label's parent shows, as the text does.
    const Rect view = carried(Carry(RectTransform::RectOf(*label.parent()), *label.parent(), label));
    // Each cut keeps the side that its vector points to, and the four together leave the view.
    // They are named so that they live until the end of Draw.
    const Painter::Cut left(painter, view.min(), {1, 0});
    const Painter::Cut right(painter, view.max(), {-1, 0});
    const Painter::Cut bottom(painter, view.min(), {0, 1});
    const Painter::Cut top(painter, view.max(), {0, -1});

    const auto box = [&](size_t place) { return textComponent->CaretBox(static_cast<int>(place)); };
    if (_anchor != _caret) {
        const Rect from = box(std::min(_anchor, _caret));
        const Rect to = box(std::max(_anchor, _caret));
        const Rect selection{from.position, {to.position.x - from.position.x, from.size.y}};
        painter.DrawBox(carried(selection), painter.atlas().White(), selectionColor);
    }
    if (!_composition.empty()) {
        // ShowText inserts the composition at the caret, so these are its places in the label.
        const Rect from = box(_caret);
        const Rect to = box(_caret + _composition.size());
        // For a caret 30 units high the share is 1.5, so the minimum of 2 applies.
        const float thickness = std::max(MIN_UNDERLINE, from.size.y * UNDERLINE_THICKNESS);
        const Rect underline{from.position + Vec2(0, from.size.y * UNDERLINE_LIFT),
                             {to.position.x - from.position.x, thickness}};
        painter.DrawBox(carried(underline), painter.atlas().White(), textComponent->color);
    }
    // A rate of 2 gives a period of 0.5 seconds, lit for the first 0.25. Edits and caret moves
    // reset `_blinkStart`, so the caret is lit right after them. A rate of 0 or less keeps it lit,
    // and the test for 0 comes before the fmod, which has no result for a period of 0.
    const float blink = caretBlinkRate > 0 ? 1 / caretBlinkRate : 0;
    const bool isLit = blink == 0 || std::fmod(Time::unscaledTime() - _blinkStart, blink) < blink / 2;
    if (isLit) {
        const Rect caret = box(_caret + _compositionCursor);
        painter.DrawBox(carried({caret.position - Vec2(caretWidth / 2, 0), {caretWidth, caret.size.y}}),
                        painter.atlas().White(), caretColor);
    }
}

}  // namespace engine
