#include "service_layer/services/input_service.h"

#include "engine/ui/event_system.h"
#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/logger_configurator_service.h"

namespace Tessel {

void IInputService::Describe(base::TypeBuilder<IInputService>& type) {
    DescribeConfigurable(type, "inputServiceType", "Tessel.Input.InputService").Attribute(ESSENTIAL_SERVICE);
}

namespace Input {

void InputConfig::Describe(base::TypeBuilder<InputConfig>& type) {
    type.Base<ConfigNode>().Field("createEventSystem", &InputConfig::createEventSystem);
}

void InputService::Describe(base::TypeBuilder<InputService>& type) {
    type.Base<CoreService, IInputService>()
        .Attribute(Requires<>())
        .Attribute(StartsAfter<ILoggerConfiguratorService>());
}

void InputService::OnInitialize() {
    if (!Core::Config()->GetOwnNode<InputConfig>()->createEventSystem) return;
    const auto object = engine::SceneObject::Create("Event System");
    object->MarkPersistent();
    _eventSystem = object->AddComponent<engine::EventSystem>();
    object->AddComponent<engine::InputModule>();
}

void InputService::OnDeinitialize() {
    if (_eventSystem) _eventSystem->object().Destroy();
}

}  // namespace Input
}  // namespace Tessel
