#include "service_layer/services/metadata/system_locale_provider.h"

#include "device/locale.h"

namespace Tessel {

void SystemLocaleProvider::Initialize() {
    const device::Locale locale = device::Locale::Current();
    _region = locale.country;
    std::optional<base::Culture> culture = base::Culture::Find(locale.language + "-" + locale.country);
    if (!culture) culture = base::Culture::Find(locale.language);
    if (culture) _culture = *culture;
}

std::string SystemLocaleProvider::RegionInfo() { return _region.empty() ? base::Culture::Current().region : _region; }

}  // namespace Tessel
