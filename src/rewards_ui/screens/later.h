#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "framework/timing/invoker.h"

namespace TavraSDK::UI {

/// Runs `call` after `seconds` of real time, unless `owner` is gone by then. `id` names the call for `CancelInvoke`.
inline void Later(const engine::Component& owner, base::Action<> call, float seconds, std::string id = "") {
    QAL::CInvoker::InvokeDelayed(base::WhileAlive(&owner, std::move(call)), seconds, std::move(id));
}

}  // namespace TavraSDK::UI
