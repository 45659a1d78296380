#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/math/geometry.h"
#include "base/math/vector.h"

namespace engine {

enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End,
    // clang-format on
};

/// The keys held down with another. Control stands for the command key as well.
struct KeyModifiers {
    bool operator==(const KeyModifiers&) const = default;

    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// One step of typing into a text field, in the order in which the player took them.
struct TypingEvent {
    enum class Kind {
        Text,         ///< `text` was written.
        Composition,  ///< An input method is composing `text`, with its cursor at `cursor`; empty once it is done.
        Key,          ///< `key` was struck, or repeats while it is held.
    };

    Kind kind = Kind::Text;
    std::string text;
    int cursor = 0;  ///< In characters.
    Key key = Key::A;
    KeyModifiers modifiers;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its first button is down. It is listed once more in the frame it ends.
struct Touch {
    static constexpr int MOUSE_ID = -1;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    int fingerId = MOUSE_ID;
    TouchPhase phase = TouchPhase::Began;
    base::Vec2 position;
    base::Vec2 deltaPosition;  ///< Since the last frame.
};

/// What the player does in this frame. Positions are screen pixels from the bottom left corner.
///
/// The pointer is the mouse with its first button, or the first finger to come down. However short a press is, it is
/// held for one whole frame. Losing the focus releases everything.
class Input {
public:
    static base::Vec2 pointerPosition();
    static bool isPointerHeld();
    static bool wasPointerPressed();
    static bool wasPointerReleased();
    /// True while the pointer is a mouse over the window, which points at things without pressing them.
    static bool isPointerHovering();

    /// In the order in which they began.
    static std::span<const Touch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    /// Notches turned in this frame; y is positive away from the player.
    static base::Vec2 wheelDelta();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    /// What was typed in this frame. Only while typing is on: then the keys that write are not also held keys.
    static std::span<const TypingEvent> typing();
    static bool isTyping();
    /// Asks for text from the keyboard, on the screen or through an input method, for a field at `screenArea`.
    static void StartTyping(const base::Rect& screenArea);
    static void StopTyping();

    // The way in, for the window and for tests alike. What is sent shows from the next frame on.

    static void SendPress(base::Vec2 position, int fingerId = Touch::MOUSE_ID);
    static void SendMove(base::Vec2 position, int fingerId = Touch::MOUSE_ID);
    static void SendRelease(base::Vec2 position, int fingerId = Touch::MOUSE_ID);
    static void SendWheel(base::Vec2 notches);
    static void SendKey(Key key, bool isDown);
    static void SendTyping(TypingEvent event);

    // As a keyboard would: through the window's queue of events, which the next frame reads. For drivers.

    static void PostText(std::string_view text);
    static void PostKeyStroke(Key key, KeyModifiers modifiers = {});
    /// As an input method composes `text`, with its cursor at the end; empty ends the composition.
    static void PostComposition(std::string_view text);
};

}  // namespace engine
