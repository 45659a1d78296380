#pragma once

#include "engine/scene/component.h"

/// On the trigger below the floor: whatever food sinks into it has been swallowed.
class GenericObjectConsumer : public engine::Component {
public:
    void OnZoneEnter(base::Ref<engine::Collider> other) override;
};
