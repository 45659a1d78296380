#pragma once

#include "engine/scene/component.h"

namespace QAL {

/// Follows a drag along one axis, from a press outside the UI until it is released or passes the threshold.
class BaseSwipeManager : public engine::Component {
public:
    static void Describe(base::TypeBuilder<BaseSwipeManager>& type);

    enum class Swipe { VERTICAL, HORIZONTAL };

    base::Event<float> onSwipe;
    Swipe swipeType = Swipe::HORIZONTAL;
    float swipeThreshhold = 0.05f;  ///< A fraction of the screen's width or height.

protected:
    /// Called in each frame of a drag, with its length as a fraction of the screen.
    virtual void OnDrag(float distance, bool isPastThreshold) = 0;

    bool mouseDown = false;

private:
    void Tick() override;

    base::Vec2 mouseDownPos;
};

/// Reports a drag in every frame, from -1 to 1 of the threshold.
class DeltaSwipeManager : public BaseSwipeManager {
public:
    bool isSwiping() const { return mouseDown; }

private:
    void OnDrag(float distance, bool isPastThreshold) override;
};

/// Reports a drag once, as a fraction of the screen, when it passes the threshold.
class SimpleSwipeManager : public BaseSwipeManager {
private:
    void OnDrag(float distance, bool isPastThreshold) override;
};

}  // namespace QAL
