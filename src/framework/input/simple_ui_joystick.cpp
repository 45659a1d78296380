/*
 * Turns a pointer drag into a tilt, measured from where the press began. `root` is needed even
 * when nothing is drawn, because its width sets the scale.
 */
#include "framework/input/simple_ui_joystick.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/pointer_press.h"

namespace QAL {

using engine::Input;

void SimpleUIJoystick::Describe(base::TypeBuilder<SimpleUIJoystick>& type) {
    type.Field("useUI", &SimpleUIJoystick::useUI).Field("root", &SimpleUIJoystick::root);
    type.Field("area", &SimpleUIJoystick::area).Field("handle", &SimpleUIJoystick::handle);
}

void SimpleUIJoystick::MoveHandle() { handle->object().setLocalPosition({dt * root->width() * 0.5f, 0}); }

void SimpleUIJoystick::OnDeactivate() {
    if (area) area->object().SetActive(false);
}

void SimpleUIJoystick::Tick() {
    if (!mouseDown && WasWorldPressed()) {
        mouseDown = true;
        ShowArea(true);
        onBeginMovement.Raise();
        mouseDownPos = Input::pointerPosition();
        if (useUI) root->object().setPosition({mouseDownPos, 0});
    }
    if (!mouseDown) return;

    if (Input::wasPointerReleased()) {
        mouseDown = false;
        ShowArea(false);
        onEndMovement.Raise();
        // Cleared after the event, so listeners to `onEndMovement` can still read the last tilt.
        dt = {};
        return;
    }

    // With a width of 200, full tilt takes 50 pixels, so a drag of 25 gives 0.5. A zero width
    // gives no tilt instead of a division by zero.
    const float travel = root->width() * 0.25f;
    dt = travel > 0 ? base::ClampMagnitude((Input::pointerPosition() - mouseDownPos) / travel, 1) : base::Vec2();
    if (useUI) MoveHandle();
}

void SimpleUIJoystick::ShowArea(bool shown) {
    if (useUI) area->object().SetActive(shown);
}

}  // namespace QAL
