/*
 * Answers questions about the device from the phone section of the sandbox settings and journals
 * each one first. The settings are held by reference, so they must outlive this object, and
 * answers follow later changes to them.
 */
#include "sandbox/ads/phone_stand_in.h"

#include <algorithm>

#include "sdk/crash_reporter.h"

namespace sandbox {

PhoneStandIn::PhoneStandIn(const SandboxSettings& settings) : StandIn("phone"), _phone(settings.phone) {
    sdk::Provide<IPhoneSystem>(this);
}

bool PhoneStandIn::HasApp(std::string_view packageName) const {
    Record("hasApp", {{"packageName", packageName}});
    return std::ranges::count(_phone.installedApps, packageName) > 0;
}

std::string PhoneStandIn::IsoCountry() const {
    Record("isoCountry");
    return _phone.country;
}

std::string PhoneStandIn::SystemProperty(const std::string& key) const {
    Record("systemProperty", {{"key", key}});
    const std::string* value = _phone.systemProperties.Find(key);
    // A missing property reads as empty text, so the caller cannot tell it from one that is set to
    // nothing.
    return value ? *value : "";
}

base::Vec2 PhoneStandIn::DotsPerInch() const {
    Record("dotsPerInch");
    return base::Vec2(_phone.dotsPerInch);
}

void PhoneStandIn::HandleUncaughtException(const std::exception& exception) {
    Record("handleUncaughtException", {{"message", exception.what()}});
    sdk::Get<sdk::ICrashReporter>().LogException(exception);
}

}  // namespace sandbox
