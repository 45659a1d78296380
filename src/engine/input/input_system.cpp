/*
 * Turns SDL's window events into queued reports and deals them out once a frame, so that the game
 * sees one steady state between two calls of ReadInput. Touches and keys each have a queue, and a
 * report that would hide an earlier press or release within the same frame stays there, with all
 * that follow it, until the next frame. The wheel and typing are handed over whole. The Post
 * functions enter at the other end: they push SDL events, which take the same path as those of
 * real devices.
 */
#include "engine/input/input_system.h"

#include <SDL.h>

#include "base/text/strings.h"
#include "engine/engine.h"
#include "engine/window/window.h"

namespace engine {
namespace {

using base::Vec2;

// Set by the constructor and cleared by the destructor; current() throws while it is null.
InputSystem* instance = nullptr;

// Ties a key to a code of SDL. A key may have several rows; letters have none, because KeyOf and
// CodeOf compute them.
struct KeyCode {
    Key key;
    SDL_Keycode code;
};

/// The first code of a key is the one that a driver strikes.
constexpr KeyCode KEY_CODES[] = {
    {Key::Space, SDLK_SPACE},   {Key::Enter, SDLK_RETURN},   {Key::Enter, SDLK_KP_ENTER},
    {Key::Escape, SDLK_ESCAPE}, {Key::Escape, SDLK_AC_BACK}, {Key::Backspace, SDLK_BACKSPACE},
    {Key::Delete, SDLK_DELETE}, {Key::Tab, SDLK_TAB},        {Key::Left, SDLK_LEFT},
    {Key::Right, SDLK_RIGHT},   {Key::Up, SDLK_UP},          {Key::Down, SDLK_DOWN},
    {Key::Home, SDLK_HOME},     {Key::End, SDLK_END},
};

// Letters rely on both enumerations listing them in alphabetical order: SDLK_c lies 2 past SDLK_a
// and so gives Key::C. A code without a row gives nothing, and HandleKey then ignores the event.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    const auto* known = std::ranges::find(KEY_CODES, code, &KeyCode::code);
    return known != std::end(KEY_CODES) ? std::optional(known->key) : std::nullopt;
}

// The result of the search is used unchecked, so a key added to Key that is not a letter needs a
// row in KEY_CODES too. Enter gives SDLK_RETURN, as its row stands before that of the keypad.
SDL_Keycode CodeOf(Key key) {
    if (key >= Key::A && key <= Key::Z) return SDLK_a + static_cast<int>(key) - static_cast<int>(Key::A);
    return std::ranges::find(KEY_CODES, key, &KeyCode::key)->code;
}

// The masks cover the left and the right key of each pair, which the game cannot tell apart.
KeyModifiers ModifiersOf(uint16_t mod) {
    return {(mod & KMOD_SHIFT) != 0, (mod & (KMOD_CTRL | KMOD_GUI)) != 0, (mod & KMOD_ALT) != 0};
}

// Picks the left key of each pair, which ModifiersOf reads back as the same modifiers.
uint16_t ModOf(KeyModifiers modifiers) {
    return (modifiers.shift ? KMOD_LSHIFT : 0) | (modifiers.control ? KMOD_LCTRL : 0) | (modifiers.alt ? KMOD_LALT : 0);
}

/// How many bytes of UTF-8 `text` up to `most` hold whole characters.
size_t WholeCharacters(std::string_view text, size_t most) {
    // A cut must not fall before a continuation byte, which has the form 10xxxxxx. With "aé",
    // three bytes, and a limit of 2, text[2] is such a byte, so the length drops to 1 and the
    // whole "é" is left for later.
    size_t length = std::min(text.size(), most);
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xc0U) == 0x80) --length;
    return length;
}

void Push(SDL_Event& event) {
    // A driver may type before anything has started the video, and the queue lives in the events subsystem.
    if (!SDL_WasInit(SDL_INIT_EVENTS) && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw base::Error("The queue of events cannot start: {}", SDL_GetError());
    }
    // Only a negative result is a failure; zero means that an event filter dropped the event.
    if (SDL_PushEvent(&event) < 0) throw base::Error("An event cannot be queued: {}", SDL_GetError());
}

void HandleFinger(const SDL_TouchFingerEvent& finger) {
    // SDL reports the mouse as a finger and a finger as the mouse too; each is taken once, as what it is.
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as fractions of the window from the top left. In a window of 800
    // by 600, (0.25, 0.25) becomes (200, 450) from the bottom left.
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(Window::current().size());
    // SDL's ids have 64 bits. Keeping the low 31 makes the id fit an int and never negative, so no
    // finger can pass for MOUSE_ID, which is -1.
    const int id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    if (finger.type == SDL_FINGERDOWN) Input::SendPress(position, id);
    if (finger.type == SDL_FINGERMOTION) Input::SendMove(position, id);
    if (finger.type == SDL_FINGERUP) Input::SendRelease(position, id);
}

void HandleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = Window::current().ToScreen({button.x, button.y});
    button.state == SDL_PRESSED ? Input::SendPress(position) : Input::SendRelease(position);
}

/// Applies reports in order up to the first that must wait, and drops those that are done.
template <class Report, class Apply>
void Drain(std::vector<Report>& queue, Apply apply) {
    // The search itself does the work: it calls `apply` on one report after another and stops at
    // the first false. That report stays at the front and holds back the rest, which keeps their
    // order. `apply` must not add to the queue, as that would invalidate the iterators.
    queue.erase(queue.begin(), std::find_if_not(queue.begin(), queue.end(), apply));
}

}  // namespace

InputSystem::InputSystem() {
    instance = this;
    Window::current().onEvent.Add(this, &InputSystem::HandleEvent);
    // Runs on every change of the pause, so nothing held before it is still held afterwards.
    Engine::current().onPauseChanged.Add(this, &InputSystem::ReleaseEverything);
    Engine::current().onFocusChanged.Add(this, [this](bool focused) {
        if (!focused) ReleaseEverything();
    });
}

InputSystem::~InputSystem() { instance = nullptr; }

InputSystem& InputSystem::current() {
    if (!instance) throw base::Error("Input needs a running engine");
    return *instance;
}

// Only queues: what the game can read changes in ReadInput, however many events arrive in between.
void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::SendMove(Window::current().ToScreen({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEWHEEL: Input::SendWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: Input::SendTyping({TypingEvent::Kind::Text, event.text.text}); break;
        case SDL_TEXTEDITING:
            Input::SendTyping({TypingEvent::Kind::Composition, event.edit.text, event.edit.start});
            break;
        case SDL_WINDOWEVENT:
            // As a report, so that it comes after the moves that led to the edge.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                _touchQueue.push_back({TouchReport::Kind::Leave, Touch::MOUSE_ID});
            }
            break;
        default: break;
    }
}

void InputSystem::HandleKey(const SDL_Event& event) {
    const auto key = KeyOf(event.key.keysym.sym);
    if (!key) return;
    // While a field takes the typing, the game hears none of it.
    if (!Input::isTyping()) return Input::SendKey(*key, event.type == SDL_KEYDOWN);
    // Strikes and their repeats become typing events; releases are dropped, because TypingEvent
    // has no kind for them.
    if (event.type == SDL_KEYDOWN) {
        Input::SendTyping({TypingEvent::Kind::Key, {}, 0, *key, ModifiersOf(event.key.keysym.mod)});
    }
}

// Forgets what is still queued and queues an ending for what the game has already seen begin. The
// next ReadInput applies it, so touches show as Canceled for a frame rather than vanish. A press
// that was still waiting is never seen. Typing that is queued stays.
void InputSystem::ReleaseEverything() {
    _touchQueue.clear();
    _queuedWheel = {};
    for (const Touch& touch : _touches) {
        _touchQueue.push_back({TouchReport::Kind::Cancel, touch.fingerId, touch.position});
    }
    ReleaseKeys();
}

void InputSystem::ReleaseKeys() {
    _keyQueue.clear();
    for (size_t key = 0; key < _heldKeys.size(); ++key) {
        if (_heldKeys[key]) _keyQueue.push_back({static_cast<Key>(key), false});
    }
}

// The order matters: the last frame's beginnings, endings and key changes must be cleared first,
// since either Apply refuses reports on their account and the queues would never move on.
void InputSystem::ReadInput() {
    AgeTouches();
    _changedKeys.reset();
    _wheel = std::exchange(_queuedWheel, {});
    Drain(_touchQueue, [this](const TouchReport& report) { return Apply(report); });
    Drain(_keyQueue, [this](const KeyReport& report) { return Apply(report); });
    _typing = std::exchange(_typingQueue, {});
    ApplyTyping();
}

// Runs in each frame, so it asks SDL for its state first and starts or stops text input only when
// that differs. The rectangle is sent each time, which lets it follow a field that moves.
void InputSystem::ApplyTyping() const {
    if (!_typingArea) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // The input method puts its window beside this rectangle, in the window's points.
    const Window& window = Window::current();
    // Screen positions count upwards, so the top edge is the position plus the height. A field at
    // (100, 50) of 200 by 30 has its top left at (100, 80) and its bottom right at (300, 50).
    const Vec2 topLeft = window.ToWindow(_typingArea->position + Vec2(0, _typingArea->size.y));
    const Vec2 bottomRight = window.ToWindow(_typingArea->position + Vec2(_typingArea->size.x, 0));
    SDL_Rect area{base::RoundToInt(topLeft.x), base::RoundToInt(topLeft.y), base::RoundToInt(bottomRight.x - topLeft.x),
                  base::RoundToInt(bottomRight.y - topLeft.y)};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Input::PostText(std::string_view text) {
    // An event holds a little text, and SDL splits longer text alike, between whole characters.
    while (!text.empty()) {
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        // One byte is kept for the terminating zero, which the zeroed event already holds. With
        // SDL's 32 bytes, 40 plain letters go out as 31 and 9.
        const size_t length = WholeCharacters(text, sizeof(event.text.text) - 1);
        std::copy_n(text.data(), length, event.text.text);
        Push(event);
        text.remove_prefix(length);
    }
}

void Input::PostComposition(std::string_view text) {
    SDL_Event event{};
    event.edit.type = SDL_TEXTEDITING;
    // Longer compositions come in another kind of event, which SDL sends only when asked to.
    const size_t length = WholeCharacters(text, sizeof(event.edit.text) - 1);
    std::copy_n(text.data(), length, event.edit.text);
    // The cursor counts characters, not bytes: "né" takes three bytes but puts it at 2. It is
    // taken from the part that fitted, so it never lies beyond the text sent.
    event.edit.start = static_cast<Sint32>(base::DecodeUtf8(text.substr(0, length)).size());
    Push(event);
}

// Both events are queued at once. Outside typing, Apply still keeps the key held for a full frame,
// since it makes the release wait.
void Input::PostKeyStroke(Key key, KeyModifiers modifiers) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = CodeOf(key);
        event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
        event.key.keysym.mod = ModOf(modifiers);
        Push(event);
    }
}

void InputSystem::AgeTouches() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.isOver(); });
    // The pointer becomes free only after the frame that showed its end. Another finger that is
    // still down does not take over; the next press does.
    if (!pointerTouch()) _pointerFinger.reset();
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

bool InputSystem::Apply(const TouchReport& report) {
    using enum TouchReport::Kind;
    if (report.kind == Leave) {
        _isHovering = false;
        return true;
    }

    // Reports for a finger without a touch are used up without effect, unless they are a press or
    // a hovering mouse. This covers a release that arrives after a cancel.
    const auto touch = std::ranges::find(_touches, report.fingerId, &Touch::fingerId);
    if (touch != _touches.end()) {
        // A frame sees where a touch began or ended, and nothing more of it.
        if (touch->phase == TouchPhase::Began || touch->isOver()) return false;
        // Several moves in one frame add up: from (10, 10) by way of (13, 10) to (15, 12) gives a
        // delta of (5, 2).
        touch->deltaPosition += report.position - touch->position;
        touch->position = report.position;
        if (touch->deltaPosition != Vec2()) touch->phase = TouchPhase::Moved;
        // Set after Moved, so that a release that also moves the touch counts as its end.
        if (report.kind == Release) touch->phase = TouchPhase::Ended;
        if (report.kind == Cancel) touch->phase = TouchPhase::Canceled;
    } else if (report.kind == Press) {
        // The first finger down keeps the pointer until AgeTouches frees it; later fingers are
        // plain touches.
        if (!_pointerFinger) _pointerFinger = report.fingerId;
        if (report.fingerId != Touch::MOUSE_ID) _isHovering = false;
        _touches.push_back({report.fingerId, TouchPhase::Began, report.position});
    } else if (report.kind == Move && report.fingerId == Touch::MOUSE_ID && !_pointerFinger) {
        _isHovering = true;
        _pointerPosition = report.position;
    }
    // While no finger is the pointer, the optional is empty and equals no id.
    if (report.fingerId == _pointerFinger) _pointerPosition = report.position;
    return true;
}

// Allows one change per key and frame. For A down, A up, B down, the first frame shows A held; the
// second shows A released and B pressed, because B had to wait behind A.
bool InputSystem::Apply(const KeyReport& report) {
    const auto key = static_cast<size_t>(report.key);
    // Tested before the wait, so that the repeats of a held key are dropped at once and do not
    // block the queue.
    if (_heldKeys[key] == report.isDown) return true;
    if (_changedKeys[key]) return false;
    _heldKeys[key] = report.isDown;
    _changedKeys[key] = true;
    return true;
}

// Points into `_touches`, so the result holds only until ReadInput next changes that list.
const Touch* InputSystem::pointerTouch() const {
    const auto touch =
        std::ranges::find_if(_touches, [&](const Touch& each) { return each.fingerId == _pointerFinger; });
    return touch == _touches.end() ? nullptr : &*touch;
}

}  // namespace engine
