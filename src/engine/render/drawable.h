#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that cameras draw while it is active and enabled.
class Drawable : public BuiltInComponent {
public:
    /// Adds what the list's view sees of this component.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    size_t _slot = 0;  ///< In the render system's list.
};

}  // namespace engine
