#pragma once

#include "service_layer/config/config_node.h"
#include "service_layer/core/core_service.h"

namespace engine {
class EventSystem;
}

namespace Tessel {

class IInputService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IInputService>& type);

    /// Empty when the configuration leaves it to the scenes to bring one.
    virtual base::Ref<engine::EventSystem> EventSystem() const = 0;
};

namespace Input {

class InputConfig : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "inputConfig";

    static void Describe(base::TypeBuilder<InputConfig>& type);

    std::string Key() const override { return CONFIG_KEY; }

    bool createEventSystem = true;
};

/// Makes the object without which the UI takes no input.
class InputService : public CoreService, public IInputService {
public:
    static void Describe(base::TypeBuilder<InputService>& type);

    base::Ref<engine::EventSystem> EventSystem() const override { return _eventSystem; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    base::Ref<engine::EventSystem> _eventSystem;
};

}  // namespace Input
}  // namespace Tessel
