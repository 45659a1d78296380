#pragma once

#include "base/math/vector.h"
#include "base/ref.h"

namespace engine {

class SceneObject;

/// What one finger, or the mouse, is doing to the UI. Positions are screen pixels.
struct PointerEvent {
    /// Where a point of the screen lies in the space of a UI object.
    static base::Vec2 ToLocal(const SceneObject& object, base::Vec2 screenPoint);

    base::Vec2 position;
    base::Vec2 pressPosition;
};

/// For components that take presses. Those on the nearest object at or above the widget that was hit get them.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// False leaves presses to a handler further up.
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press is over: released anywhere, cancelled, or taken over by a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Follows `OnPointerUp` when the release was over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For components that take drags, found like a `PointerHandler`.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// False leaves a drag that sets out this way, on the screen, to a handler further up.
    virtual bool TakesDrag(base::Vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    /// In every frame of the drag, moving or not.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    /// False leaves the turn of the wheel to a handler further up.
    virtual bool OnWheel(base::Vec2 /*notches*/) { return false; }
};

}  // namespace engine
