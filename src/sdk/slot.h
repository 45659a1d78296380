#pragma once

#include <utility>

#include "base/error.h"
#include "base/ref.h"

// Each outside service is an interface in this folder, and has one slot. Whoever starts the game fills the slots.

namespace sdk {

namespace detail {
template <class Interface>
inline base::Ref<Interface> slot;
}  // namespace detail

/// Makes `service` the one that `Get` gives, for as long as it lives: `sdk::Provide<IAnalytics>(this)`.
template <class Interface>
void Provide(std::type_identity_t<base::Ref<Interface>> service) {
    detail::slot<Interface> = service;
}

/// Empty when nothing provides the service.
template <class Interface>
base::Ref<Interface> Find() {
    return detail::slot<Interface>;
}

/// Throws when nothing provides the service. Do not keep the result past the current frame.
template <class Interface>
Interface& Get() {
    if (Interface* service = detail::slot<Interface>.get()) return *service;
    throw base::AbsentError("Nothing provides {}", base::SourceName(typeid(Interface)));
}

}  // namespace sdk
