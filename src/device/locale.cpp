/*
 * Takes the locale from the device's options, else from the first environment variable that is set
 * and not empty, else from "C".
 */
#include "device/locale.h"

#include <cstdlib>

#include "base/text/culture.h"
#include "base/text/strings.h"
#include "device/device.h"

namespace device {

Locale Locale::Current() {
    if (const auto& name = Device::options().locale) return FromName(*name);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name && name[0] != '\0') return FromName(name);
    }
    return FromName("C");
}

Locale Locale::FromName(std::string_view name) {
    // "de_AT.UTF-8@euro" is cut at the dot to "de_AT" and looked up as "de-AT".
    const auto culture = base::Culture::Find(base::Replace(name.substr(0, name.find_first_of(".@")), "_", "-"));
    return culture ? Locale{culture->language, culture->region} : Locale{"en", "US"};
}

}  // namespace device
