/*
 * Moves a count of shown characters up or down over time and writes its whole part to a label.
 * `ShowText` and `HideText` set the starting count and the direction; `Advance`, run by both
 * `Tick` and `Skip`, does the moving, stops at either end and raises the matching event.
 */
#include "engine/ui/typewriter.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/time.h"

namespace engine {

void Typewriter::Describe(base::TypeBuilder<Typewriter>& type) {
    type.Field("label", &Typewriter::label)
        .Field("charactersPerSecond", &Typewriter::charactersPerSecond)
        .Field("onTextShown", &Typewriter::onTextShown)
        .Field("onTextHidden", &Typewriter::onTextHidden)
        .Method("ShowText", &Typewriter::ShowText)
        .Method("HideText", &Typewriter::HideText)
        .Method("Skip", &Typewriter::Skip);
}

Label& Typewriter::target() const { return label ? *label : *GetComponent<Label>(); }

void Typewriter::ShowText(std::string text) {
    target().text = std::move(text);
    target().visibleCharacters = 0;
    _shown = 0;
    _direction = 1;
}

void Typewriter::HideText() {
    const int visible = target().visibleCharacters;
    // `ALL_CHARACTERS` is a marker, not a number to count down from.
    _shown = static_cast<float>(visible == Label::ALL_CHARACTERS ? target().characterCount() : visible);
    _direction = -1;
}

void Typewriter::Skip() { Advance(base::UNLIMITED); }

void Typewriter::Tick() { Advance(charactersPerSecond * Time::deltaTime()); }

void Typewriter::Advance(float characters) {
    if (!isTyping()) return;
    const auto count = static_cast<float>(target().characterCount());
    // Fractions carry over: at 30 a second, frames of 0.05 s give 1.5, then 3.
    _shown = base::Clamp(_shown + characters * static_cast<float>(_direction), 0, count);
    target().visibleCharacters = base::TruncateToInt(_shown);

    if (_direction > 0 && _shown == count) {
        // Cleared before the event, so that a handler can start typing anew.
        _direction = 0;
        target().visibleCharacters = Label::ALL_CHARACTERS;
        onTextShown.Raise();
    } else if (_direction < 0 && _shown == 0) {
        _direction = 0;
        onTextHidden.Raise();
    }
}

}  // namespace engine
