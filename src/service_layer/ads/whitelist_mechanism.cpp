/*
 * Asks the phone system whether given packages are installed; IsFbInstalled is true as soon as one
 * of its four packages is found.
 */
#include "service_layer/ads/whitelist_mechanism.h"

#include "sdk/phone_system.h"

namespace Stavin::Jaxvale {

bool WhitelistMechanism::HasApp(std::string_view packageName) {
    return sdk::Get<sdk::IPhoneSystem>().HasApp(packageName);
}

bool WhitelistMechanism::IsFbInstalled() {
    return HasApp("com.facebook.orca") || HasApp("com.facebook.mlite") || HasApp("com.facebook.lite") ||
           HasApp("com.facebook.katana");
}

}  // namespace Stavin::Jaxvale
