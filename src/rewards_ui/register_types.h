#pragma once

namespace TavraSDK::UI {

/// Enters the rewards screens' components into the type registry.
void RegisterTypes();

}  // namespace TavraSDK::UI
