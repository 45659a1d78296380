#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "base/event.h"
#include "engine/input/input.h"
#include "engine/system.h"

union SDL_Event;

namespace engine {

/// Queues what the devices report and deals it out frame by frame. For the engine's own use; the game has `Input`.
class InputSystem final : public System, public base::Object {
public:
    InputSystem();
    ~InputSystem() override;

    static InputSystem& current();

    void ReadInput() override;

private:
    friend class Input;

    using Keys = std::bitset<static_cast<size_t>(Key::End) + 1>;

    struct TouchReport {
        enum class Kind { Press, Move, Release, Cancel, Leave };

        Kind kind = Kind::Move;
        int fingerId = 0;
        base::Vec2 position;
    };

    struct KeyReport {
        Key key = Key::A;
        bool isDown = false;
    };

    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void ReleaseEverything();
    void ReleaseKeys();
    /// Brings the system's text input to what the fields ask for.
    void ApplyTyping() const;

    void AgeTouches();
    /// False when the report must wait for the next frame.
    bool Apply(const TouchReport& report);
    bool Apply(const KeyReport& report);
    /// The touch that counts as the pointer in this frame, or null.
    const Touch* pointerTouch() const;

    std::vector<TouchReport> _touchQueue;
    std::vector<KeyReport> _keyQueue;
    std::vector<TypingEvent> _typingQueue;
    base::Vec2 _queuedWheel;

    std::vector<Touch> _touches;
    std::optional<int> _pointerFinger;
    base::Vec2 _pointerPosition;
    base::Vec2 _wheel;
    bool _isHovering = false;
    Keys _heldKeys;
    Keys _changedKeys;
    std::vector<TypingEvent> _typing;
    std::optional<base::Rect> _typingArea;  ///< Where the field is that takes the typing, while there is one.
};

}  // namespace engine
