/*
 * Records each haptic except `None` in the journal, by its enum name.
 */
#include "device/haptics.h"

#include "base/enum_names.h"
#include "device/journal.h"

namespace device {

void Haptics::Play(HapticType type) {
    if (type != HapticType::None) Journal::Record("haptics", "play", {{"type", base::EnumName(type)}});
}

}  // namespace device
