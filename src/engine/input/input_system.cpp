#include "engine/input/input_system.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/window/window.h"

namespace engine {
namespace {

using base::Vec2;

InputSystem* instance = nullptr;

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

void HandleFinger(const SDL_TouchFingerEvent& finger) {
    // SDL reports the mouse as a finger and a finger as the mouse too; each is taken once, as what it is.
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(Window::current().size());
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
    queue.erase(queue.begin(), std::find_if_not(queue.begin(), queue.end(), apply));
}

}  // namespace

InputSystem::InputSystem() {
    instance = this;
    Window::current().onEvent.Add(this, &InputSystem::HandleEvent);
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
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) Input::SendKey(*key, event.type == SDL_KEYDOWN);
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

void InputSystem::ReleaseEverything() {
    _touchQueue.clear();
    _keyQueue.clear();
    _queuedWheel = {};
    for (const Touch& touch : _touches) {
        _touchQueue.push_back({TouchReport::Kind::Cancel, touch.fingerId, touch.position});
    }
    for (size_t key = 0; key < _heldKeys.size(); ++key) {
        if (_heldKeys[key]) _keyQueue.push_back({static_cast<Key>(key), false});
    }
}

void InputSystem::ReadInput() {
    AgeTouches();
    _changedKeys.reset();
    _wheel = std::exchange(_queuedWheel, {});
    Drain(_touchQueue, [this](const TouchReport& report) { return Apply(report); });
    Drain(_keyQueue, [this](const KeyReport& report) { return Apply(report); });
}

void InputSystem::AgeTouches() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.isOver(); });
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

    const auto touch = std::ranges::find(_touches, report.fingerId, &Touch::fingerId);
    if (touch != _touches.end()) {
        // A frame sees where a touch began or ended, and nothing more of it.
        if (touch->phase == TouchPhase::Began || touch->isOver()) return false;
        touch->deltaPosition += report.position - touch->position;
        touch->position = report.position;
        if (touch->deltaPosition != Vec2()) touch->phase = TouchPhase::Moved;
        if (report.kind == Release) touch->phase = TouchPhase::Ended;
        if (report.kind == Cancel) touch->phase = TouchPhase::Canceled;
    } else if (report.kind == Press) {
        if (!_pointerFinger) _pointerFinger = report.fingerId;
        if (report.fingerId != Touch::MOUSE_ID) _isHovering = false;
        _touches.push_back({report.fingerId, TouchPhase::Began, report.position});
    } else if (report.kind == Move && report.fingerId == Touch::MOUSE_ID && !_pointerFinger) {
        _isHovering = true;
        _pointerPosition = report.position;
    }
    if (report.fingerId == _pointerFinger) _pointerPosition = report.position;
    return true;
}

bool InputSystem::Apply(const KeyReport& report) {
    const auto key = static_cast<size_t>(report.key);
    if (_heldKeys[key] == report.isDown) return true;
    if (_changedKeys[key]) return false;
    _heldKeys[key] = report.isDown;
    _changedKeys[key] = true;
    return true;
}

const Touch* InputSystem::pointerTouch() const {
    const auto touch =
        std::ranges::find_if(_touches, [&](const Touch& each) { return each.fingerId == _pointerFinger; });
    return touch == _touches.end() ? nullptr : &*touch;
}

}  // namespace engine
