#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "service_layer/services/consent/consent.h"

namespace Tessel {
class IFirebaseRemoteConfigService;
class IFirebaseService;
}  // namespace Tessel

// What the parts of the ad stack have in common.

namespace Stavin::Jaxvale {

/// The value of a switch that is on. Most are compared exactly.
inline constexpr std::string_view SWITCH_ON = "TRUE";
inline constexpr std::string_view ZEVOV_VERSION = "1.57";
/// The preference that names the campaign source which brought the player.
inline constexpr std::string_view AD_SOURCE_KEY = "ZEVOV_ad_source";

/// For the switches that count in any letter case.
bool IsOnInAnyCase(std::string_view value);

// Each is empty when the application has no such service.
base::Ref<Tessel::IFirebaseService> AnalyticsService();
base::Ref<Tessel::IFirebaseRemoteConfigService> RemoteConfigService();

/// `Unknown` without the consent service.
Tessel::Privacy::ConsentStatus ConsentStatusOf(std::string_view templateId);
/// The cached status; nothing without the advertising-identifier service.
std::optional<Tessel::Privacy::ConsentStatus> AdvertisingIdConsent();

/// Runs `read` when remote values are there, and after every later fetch, also when the services start only later.
void FollowRemoteConfig(const base::Object* owner, base::Action<> read);

base::Routine AtEndOfFrame(base::Action<> work);
base::Routine AfterRealSeconds(double seconds, base::Action<> work);

/// Makes a `T` on a new object below `parent`'s.
template <class T>
base::Ref<T> CreateChild(const engine::Component& parent, std::string name) {
    return engine::SceneObject::Create(std::move(name), &parent.object())->AddComponent<T>();
}

/// Raises `to` whenever `from` is raised, for as long as `owner` lives.
template <class... Args>
void Relay(const base::Object* owner, base::Event<Args...>& from, const base::Event<Args...>& to) {
    from.Add(owner, [&to](Args... args) { to.Raise(args...); });
}

}  // namespace Stavin::Jaxvale
