#pragma once

#include <string>

#include "engine/scene/wired_event.h"
#include "engine/ui/label.h"

namespace engine {

/// Types a label's text out, and takes it away again, in game time.
class Typewriter final : public BuiltInComponent {
public:
    static void Describe(base::TypeBuilder<Typewriter>& type);

    /// Sets the label's text and types it from the start.
    void ShowText(std::string text);
    /// Takes the characters away from the end.
    void HideText();
    /// Jumps to the end of what is under way.
    void Skip();
    bool isTyping() const { return _direction != 0; }

    base::Ref<Label> label;  ///< By default, the one on this object.
    float charactersPerSecond = 30;
    WiredEvent<> onTextShown;
    WiredEvent<> onTextHidden;

private:
    void Tick() override;
    Label& target() const;
    void Advance(float characters);

    float _shown = 0;
    int _direction = 0;  ///< 1 while showing, -1 while hiding.
};

}  // namespace engine
