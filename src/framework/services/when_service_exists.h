#pragma once

#include "service_layer/core/core.h"

namespace QAL {

/// Runs `use` with a service of the facade: now, or else once the facade has started, which it may put off until the
/// remote configuration has come. Nothing happens when the application has no such service.
template <class Service>
void WhenServiceExists(base::Action<Service&> use) {
    if (const auto service = Tessel::Core::GetService<Service>()) return use(*service);
    if (Tessel::Core::IsInitialized()) return;

    const auto subscription = std::make_shared<base::Subscription>();
    *subscription = Tessel::Core::InitializationSucceeded.Add([subscription, use = std::move(use)] {
        Tessel::Core::InitializationSucceeded.Remove(*subscription);
        if (const auto service = Tessel::Core::GetService<Service>()) use(*service);
    });
}

}  // namespace QAL
