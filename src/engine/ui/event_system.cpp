/*
 * Turns the touches, the hovering pointer and the wheel of a frame into calls on the handlers of
 * scene objects. EventSystem::Update first finds and stores what lies under each touch, in the UI
 * or else in the world, and then passes it to the InputModule on the same object. Follow carries a
 * gesture from press to release; the gesture waits in a list between frames and is out of it while
 * handlers run. Handlers may hide, destroy or switch off things, so the module's state is asked
 * for again after them.
 */
#include "engine/ui/event_system.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "engine/window/screen.h"

namespace engine {

using base::Ref;
using base::Vec2;

namespace {

/// How far a press must move to be a drag, as a part of the screen's shorter side.
constexpr float DRAG_THRESHOLD = 0.02f;

/// The nearest object from `start` upward with an enabled handler that `accepts`.
template <class Handler, class Accepts>
Ref<SceneObject> FindReceiver(Ref<SceneObject> start, Accepts accepts) {
    for (Ref<SceneObject> object = start; object; object = object->parent()) {
        for (int index = 0; index < object->componentCount(); ++index) {
            const Ref<Component> component = object->ComponentAt(index);
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->isActiveAndEnabled() && accepts(*handler)) return object;
        }
    }
    return nullptr;
}

/// Calls the enabled handlers of an object, any of which may hide or destroy it.
template <class Handler, class... Parameters, class... Args>
void Send(Ref<SceneObject> receiver, void (Handler::*message)(Parameters...), Args... args) {
    // The receiver and its component count are read again at each step, since the handler just
    // called may have changed both.
    for (int index = 0; receiver && index < receiver->componentCount(); ++index) {
        const Ref<Component> component = receiver->ComponentAt(index);
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (!handler || !component->isActiveAndEnabled()) continue;
        base::Guarded("a pointer handler", component.get(), [&] { (handler->*message)(args...); });
    }
}

Ref<SceneObject> ObjectAt(const WidgetList& widgets, Vec2 screenPoint) {
    const WidgetList::Entry* hit = widgets.Raycast(screenPoint);
    return hit ? &hit->widget->object() : nullptr;
}

}  // namespace

Ref<EventSystem> EventSystem::current() { return UiSystem::current().eventSystem(); }

Ref<SceneObject> EventSystem::Raycast(Vec2 screenPoint) {
    return ObjectAt(UiSystem::current().CollectPressable(), screenPoint);
}

Ref<SceneObject> EventSystem::RaycastWorld(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return nullptr;
    // Triggers are zones that things fall or walk into, not things to tap.
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), camera->farClipPlane, camera->cullingMask,
                                      Triggers::Skip);
    return hit ? &hit->collider->object() : nullptr;
}

Ref<SceneObject> EventSystem::ReceiverOf(Ref<SceneObject> hit) {
    return FindReceiver<PointerHandler>(hit, [](const PointerHandler& handler) { return handler.TakesPresses(); });
}

bool EventSystem::IsFingerOverUi(int fingerId) const {
    return std::ranges::any_of(_hits, [&](const Hit& hit) { return hit.touch.fingerId == fingerId && hit.isOverUi; });
}

bool EventSystem::IsFingerOnReceiver(int fingerId) const {
    return std::ranges::any_of(_hits,
                               [&](const Hit& hit) { return hit.touch.fingerId == fingerId && hit.isOnReceiver; });
}

void EventSystem::OnCreate() { UiSystem::current().Add(this); }

void EventSystem::Update() {
    _hits.clear();
    Ref<SceneObject> underPointer;
    if (Input::touchCount() > 0 || Input::isPointerHovering()) {
        const WidgetList& widgets = UiSystem::current().CollectPressable();
        underPointer = ObjectAt(widgets, Input::pointerPosition());
        for (const Touch& touch : Input::touches()) {
            // The touch that is also the pointer reuses the hit found above, which saves a second
            // search of the same list.
            const bool isPointer = touch.position == Input::pointerPosition();
            const Ref<SceneObject> overUi = isPointer ? underPointer : ObjectAt(widgets, touch.position);
            // The world is asked only when no widget was hit, so a widget shields what lies behind
            // it.
            const Ref<SceneObject> object = overUi ? overUi : RaycastWorld(touch.position);
            _hits.push_back({touch, object, static_cast<bool>(overUi), static_cast<bool>(ReceiverOf(object))});
        }
    }
    _isPointerOverUi = static_cast<bool>(underPointer);

    const auto module = GetComponent<InputModule>();
    // Asked before each call, because the handlers run by the call before may have switched the
    // module off.
    const auto isListening = [&] { return module && module->isActiveAndEnabled(); };
    if (isListening()) module->Hover(Input::isPointerHovering() ? underPointer : nullptr);
    if (isListening() && Input::wheelDelta() != Vec2()) InputModule::TurnWheel(underPointer, Input::wheelDelta());
    for (const Hit& hit : _hits) {
        if (isListening()) module->Follow(hit.touch, hit.object);
    }
}

void InputModule::OnDeactivate() {
    Hover(nullptr);
    // The list is emptied before the handlers run, so one that leads back here finds nothing to
    // end twice. A release over nothing sends the end of the drag and the pointer up, but no
    // click.
    for (const Gesture& gesture : std::exchange(_gestures, {})) End(gesture, nullptr);
}

void InputModule::Hover(Ref<SceneObject> hit) {
    const Ref<SceneObject> receiver = EventSystem::ReceiverOf(hit);
    if (receiver == _hovered) return;
    // `_hovered` holds the new receiver before the exit handlers run, so a nested call compares
    // with the current state.
    Send(std::exchange(_hovered, receiver), &PointerHandler::OnPointerExit);
    Send(receiver, &PointerHandler::OnPointerEnter);
}

void InputModule::TurnWheel(Ref<SceneObject> hit, Vec2 notches) {
    // The search itself delivers the wheel: the handlers on the way up are offered the notches
    // until one returns true.
    FindReceiver<DragHandler>(hit, [notches](DragHandler& handler) { return handler.OnWheel(notches); });
}

void InputModule::Follow(const Touch& touch, Ref<SceneObject> hit) {
    // The gesture is out of the list while handlers run, which may end all of them.
    Gesture gesture{touch.fingerId, {touch.position, touch.position}};
    // A finger whose start was not followed keeps the empty gesture, with no origin and nothing
    // pressed, so it leads to neither a drag nor a click.
    if (const auto known = std::ranges::find(_gestures, touch.fingerId, &Gesture::fingerId); known != _gestures.end()) {
        gesture = *known;
        gesture.event.position = touch.position;
        _gestures.erase(known);
    }

    if (touch.phase == TouchPhase::Began) {
        gesture.origin = hit;
        gesture.pressed = EventSystem::ReceiverOf(hit);
        Send(gesture.pressed, &PointerHandler::OnPointerDown, gesture.event);
    } else {
        // Nothing sets `isClick` back to true, so a finger that leaves the object and returns no
        // longer clicks.
        if (IsPastDragThreshold(gesture) || EventSystem::ReceiverOf(hit) != gesture.pressed) gesture.isClick = false;
        BeginDragIfDue(gesture);
        Send(gesture.dragged, &DragHandler::OnDrag, gesture.event);
    }

    // OnDeactivate does not see this gesture while it is out of the list, so if a handler switches
    // the module off, the gesture is ended here.
    if (touch.isOver() || !isActiveAndEnabled()) {
        End(gesture, touch.phase == TouchPhase::Ended ? hit : nullptr);
    } else {
        _gestures.push_back(gesture);
    }
}

bool InputModule::IsPastDragThreshold(const Gesture& gesture) {
    const Vec2 way = gesture.event.position - gesture.event.pressPosition;
    // On a screen of 1920 by 1080 pixels the threshold is 0.02 * 1080, or 21.6 pixels.
    const auto shorterSide = static_cast<float>(std::min(Screen::width(), Screen::height()));
    return glm::length(way) >= DRAG_THRESHOLD * shorterSide;
}

void InputModule::BeginDragIfDue(Gesture& gesture) {
    if (!gesture.origin || !IsPastDragThreshold(gesture)) return;
    const Vec2 way = gesture.event.position - gesture.event.pressPosition;

    // When nothing takes the drag, the origin stays and the search is made again at the next move,
    // with the new way.
    gesture.dragged =
        FindReceiver<DragHandler>(gesture.origin, [way](const DragHandler& handler) { return handler.TakesDrag(way); });
    if (!gesture.dragged) return;
    gesture.origin = nullptr;
    // A pressed object other than the dragged one gets its pointer up now and is forgotten, so End
    // sends it neither a second one nor a click. An object that is both keeps its press until the
    // release.
    if (gesture.dragged != gesture.pressed) {
        Send(std::exchange(gesture.pressed, nullptr), &PointerHandler::OnPointerUp, gesture.event);
    }
    Send(gesture.dragged, &DragHandler::OnDragBegin, gesture.event);
}

void InputModule::End(const Gesture& gesture, Ref<SceneObject> releasedOver) {
    Send(gesture.dragged, &DragHandler::OnDragEnd, gesture.event);
    Send(gesture.pressed, &PointerHandler::OnPointerUp, gesture.event);
    if (gesture.isClick && EventSystem::ReceiverOf(releasedOver) == gesture.pressed) {
        Send(gesture.pressed, &PointerHandler::OnPointerClick, gesture.event);
    }
}

}  // namespace engine
