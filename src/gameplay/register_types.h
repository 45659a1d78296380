#pragma once

namespace QAL {

/// Enters the gameplay framework's components and assets into the type registry.
void RegisterGameplayTypes();

}  // namespace QAL
