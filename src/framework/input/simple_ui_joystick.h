#pragma once

#include "framework/core/singletons.h"

namespace engine {
class RectTransform;
}

namespace QAL {

/// The on-screen stick. A press anywhere outside the UI puts it under the finger.
class SimpleUIJoystick : public SafeInstancedBehaviour<SimpleUIJoystick> {
public:
    static void Describe(base::TypeBuilder<SimpleUIJoystick>& type);

    /// Each axis from -1 to 1; zero after a release.
    base::Vec2 joystickPosition() const { return dt; }
    bool isActive() const { return mouseDown; }

    /// Puts the handle where the stick is.
    void MoveHandle();

    bool useUI = true;                        ///< Whether the stick is drawn.
    base::Ref<engine::RectTransform> root;    ///< A drag of a quarter of its width, in pixels, is a full tilt.
    base::Ref<engine::RectTransform> area;    ///< Shown while the stick is held.
    base::Ref<engine::RectTransform> handle;  ///< The knob.
    base::Event<> onBeginMovement;
    base::Event<> onEndMovement;
    bool mouseDown = false;

private:
    void OnFirstFrame() override { ShowArea(false); }
    void OnActivate() override { mouseDown = false; }
    void OnDeactivate() override;
    void Tick() override;
    void ShowArea(bool shown);

    base::Vec2 dt;
    base::Vec2 mouseDownPos;
};

}  // namespace QAL
