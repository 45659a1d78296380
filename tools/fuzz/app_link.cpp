// Links that the game is opened with: any text, from another program. A provider's sign-in returns its values in the
// fragment, which the sign-in reads as a query.

#include "service_layer/services/app_links/app_link.h"

#include "base/text/strings.h"
#include "fuzz/running_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const Tessel::AppLinks::AppLink link{std::string(fuzz::Text(data, size))};
        if (link.FullPath() != fuzz::Text(data, size)) fuzz::Fail("the link is not kept as it came");
        if (!link.RawQuery().empty() && link.RawQuery()[0] != '?') fuzz::Fail("a query without its question mark");
    } catch (const base::FormatError&) {
    }
    try {
        const Tessel::AppLinks::AppLink returned{base::Replace(std::string(fuzz::Text(data, size)), "#", "?")};
        for (const auto& [name, value] : returned.ParsedQuery().Properties()) {
            if (value && value->Value().size() > size) fuzz::Fail("a value longer than the link");
        }
    } catch (const base::FormatError&) {
    }
    return 0;
}
