// Links that the game is opened with: any text, from another program.

#include "service_layer/services/app_links/app_link.h"

#include "fuzz/running_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const Tessel::AppLinks::AppLink link{std::string(fuzz::Text(data, size))};
        if (link.FullPath() != fuzz::Text(data, size)) fuzz::Fail("the link is not kept as it came");
        if (!link.RawQuery().empty() && link.RawQuery()[0] != '?') fuzz::Fail("a query without its question mark");
    } catch (const base::FormatError&) {
    }
    return 0;
}
