#pragma once

namespace QAL {

/// Enters the framework's components and assets into the type registry.
void RegisterTypes();

}  // namespace QAL
