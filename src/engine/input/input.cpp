/*
 * Answers queries about pointer, touches, keys and typing from the state of the current
 * `InputSystem`. The `Send` functions for touches, keys and typing append to queues that the
 * queries do not read, so what is sent does not show in an answer straight away.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace engine {
namespace {

InputSystem& State() { return InputSystem::current(); }

}  // namespace

base::Vec2 Input::pointerPosition() { return State()._pointerPosition; }

bool Input::isPointerHeld() {
    const Touch* touch = State().pointerTouch();
    return touch && !touch->isOver();
}

bool Input::wasPointerPressed() {
    const Touch* touch = State().pointerTouch();
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::wasPointerReleased() {
    const Touch* touch = State().pointerTouch();
    // A finished touch can still be the pointer's, which is how a release is seen; with no touch
    // at all, the answer is false.
    return touch && touch->isOver();
}

bool Input::isPointerHovering() { return State()._isHovering; }

std::span<const Touch> Input::touches() { return State()._touches; }

base::Vec2 Input::wheelDelta() { return State()._wheel; }

bool Input::IsKeyHeld(Key key) { return State()._heldKeys[static_cast<size_t>(key)]; }

// The changed flag tells that the key flipped, and the held flag which way.
bool Input::WasKeyPressed(Key key) { return State()._changedKeys[static_cast<size_t>(key)] && IsKeyHeld(key); }

bool Input::WasKeyReleased(Key key) { return State()._changedKeys[static_cast<size_t>(key)] && !IsKeyHeld(key); }

void Input::SendPress(base::Vec2 position, int fingerId) {
    State()._touchQueue.push_back({InputSystem::TouchReport::Kind::Press, fingerId, position});
}

void Input::SendMove(base::Vec2 position, int fingerId) {
    State()._touchQueue.push_back({InputSystem::TouchReport::Kind::Move, fingerId, position});
}

void Input::SendRelease(base::Vec2 position, int fingerId) {
    State()._touchQueue.push_back({InputSystem::TouchReport::Kind::Release, fingerId, position});
}

// Adds up, so several turns of the wheel before the next reading count together.
void Input::SendWheel(base::Vec2 notches) { State()._queuedWheel += notches; }

void Input::SendKey(Key key, bool isDown) { State()._keyQueue.push_back({key, isDown}); }

std::span<const TypingEvent> Input::typing() { return State()._typing; }

bool Input::isTyping() { return State()._typingArea.has_value(); }

void Input::StartTyping(const base::Rect& screenArea) {
    // Keys are let go only when typing begins; calling this again while typing just moves the
    // area.
    if (!isTyping()) State().ReleaseKeys();
    State()._typingArea = screenArea;
}

void Input::StopTyping() {
    State()._typingArea.reset();
    // Typing that is still queued is dropped with the area, so it cannot turn up in the next text.
    State()._typingQueue.clear();
}

void Input::SendTyping(TypingEvent event) {
    if (isTyping()) State()._typingQueue.push_back(std::move(event));
}

}  // namespace engine
