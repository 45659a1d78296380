#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// Knows what the pointers are over. The UI takes input only while there is one, with an `InputModule` beside it.
/// A press that misses the UI goes to the object of the nearest solid collider under it, as the main camera sees it,
/// and from there upward to a `PointerHandler` just as in the UI: so a tap reaches a chest in the world.
class EventSystem final : public BuiltInComponent {
public:
    /// The first that is active and enabled, or nothing.
    static base::Ref<EventSystem> current();

    /// The object of the topmost widget that catches a press at this pixel, as things stand now.
    static base::Ref<SceneObject> Raycast(base::Vec2 screenPoint);
    /// The object of the nearest collider, triggers aside, that the main camera shows at this pixel, or nothing.
    static base::Ref<SceneObject> RaycastWorld(base::Vec2 screenPoint);

    /// The object whose `PointerHandler`s get a press that hits `hit`.
    static base::Ref<SceneObject> ReceiverOf(base::Ref<SceneObject> hit);

    // Both answer for the start of the frame, before any button has acted.

    bool IsPointerOverUi() const { return _isPointerOverUi; }
    bool IsFingerOverUi(int fingerId) const;
    /// Whether the finger is on something that takes its press: a widget, or an object in the world with a
    /// `PointerHandler`, such as a chest. A press there is none on the ground behind it.
    bool IsFingerOnReceiver(int fingerId) const;

    /// Looks at this frame's input and lets the module act on it. The engine calls it.
    void Update();

private:
    struct Hit {
        Touch touch;
        base::Ref<SceneObject> object;
        bool isOverUi = false;
        bool isOnReceiver = false;
    };

    void OnCreate() override;

    std::vector<Hit> _hits;
    bool _isPointerOverUi = false;
};

/// Turns touches and the mouse into the calls of `PointerHandler` and `DragHandler`.
class InputModule final : public BuiltInComponent {
private:
    friend class EventSystem;

    /// One finger, from its press to its release.
    struct Gesture {
        int fingerId = 0;
        PointerEvent event;
        base::Ref<SceneObject> origin;  ///< What was hit, until it is settled whether this is a drag.
        base::Ref<SceneObject> pressed;
        base::Ref<SceneObject> dragged;
        /// Until the press moves past the drag threshold or leaves what it pressed: a click only then.
        bool isClick = true;
    };

    void OnDeactivate() override;

    void Hover(base::Ref<SceneObject> hit);
    static void TurnWheel(base::Ref<SceneObject> hit, base::Vec2 notches);
    void Follow(const Touch& touch, base::Ref<SceneObject> hit);
    static bool IsPastDragThreshold(const Gesture& gesture);
    static void BeginDragIfDue(Gesture& gesture);
    static void End(const Gesture& gesture, base::Ref<SceneObject> releasedOver);

    std::vector<Gesture> _gestures;
    base::Ref<SceneObject> _hovered;
};

}  // namespace engine
