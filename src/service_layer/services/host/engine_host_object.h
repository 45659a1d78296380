#pragma once

#include "engine/scene/component.h"

namespace Tessel {

/// The services' place in the scene. It passes the engine's hooks on, and drains the main-thread queue.
class EngineHostObject : public engine::Component {
public:
    static bool IsPresent() { return static_cast<bool>(_latest); }

    void OnPauseChanged(bool paused) override { ApplicationPauseEvent.Raise(paused); }
    void OnFocusChanged(bool focused) override { ApplicationFocusEvent.Raise(focused); }
    void OnQuit() override { ApplicationQuitEvent.Raise(); }

    base::Event<> TickEvent;
    base::Event<> LateTickEvent;
    base::Event<bool> ApplicationPauseEvent;
    base::Event<bool> ApplicationFocusEvent;
    base::Event<> ApplicationQuitEvent;
    base::Event<> DisableEvent;

private:
    void OnCreate() override { _latest = this; }
    void Tick() override;
    void LateTick() override { LateTickEvent.Raise(); }
    void OnDeactivate() override { DisableEvent.Raise(); }

    static inline base::Ref<EngineHostObject> _latest;
};

}  // namespace Tessel
