// Remote configuration patches, merged into the running game's configuration and into the settings already read
// from it, stored on the device, and applied again at the next start.

#include "fuzz/running_game.h"
#include "service_layer/config/config.h"
#include "service_layer/config/config_tools.h"

std::string_view fuzz::GameSandbox() { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tessel::ConfigTools;
    const bool permanent = size > 0 && data[0] % 2 == 0;
    ConfigTools::ApplyPatch(fuzz::Text(data, size), permanent);
    fuzz::RunningGame::Step();
    // As the next start would, on the packaged text.
    ConfigTools::LoadConfigFromText(ConfigTools::LoadConfigText());
    // An empty permanent patch puts back the packaged values, so that each input starts where the last began.
    ConfigTools::ApplyPatch("{}", true);
    fuzz::RunningGame::Step();
    return 0;
}
