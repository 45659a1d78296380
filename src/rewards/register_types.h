#pragma once

namespace TavraSDK {

/// Enters the rewards client's assets and records into the type registry.
void RegisterTypes();

}  // namespace TavraSDK
