/*
 * Implements the analytics backend on top of the platform's analytics SDK. Initialize asks for the
 * app instance id and makes collection follow the player's consent, at once if the core is ready
 * and otherwise when it reports success. Events and user data then go on to the SDK, and
 * FirebaseWrapper holds the one instance that callers share.
 */
#include "service_layer/services/analytics/firebase.h"

#include "device/preferences.h"
#include "sdk/analytics.h"
#include "service_layer/core/core.h"
#include "service_layer/core/single_implementation.h"
#include "service_layer/util/thread_utility.h"

namespace Tessel {
namespace {

sdk::IAnalytics& Analytics() { return sdk::Get<sdk::IAnalytics>(); }

}  // namespace

void IFirebase::Describe(base::TypeBuilder<IFirebase>& type) { type.Interface(); }

void AndroidFirebase::Initialize() {
    if (_isInitialized) return;
    // The id arrives through a callback, so AppInstanceId can still be empty after Initialize has
    // returned.
    Analytics().GetAppInstanceId(
        ThreadUtility::OnMainThread(base::WhileAlive(this, [this](const std::string& id) { AppInstanceId = id; })));
    // Following the consent takes the consent service, which an early caller cannot count on. The
    // backend is therefore usable first and linked to the consent later.
    if (Core::IsInitialized()) {
        FollowConsent();
    } else {
        Core::InitializationSucceeded.Add(this, &AndroidFirebase::FollowConsent);
    }
    _isInitialized = true;
}

void AndroidFirebase::Deinitialize() {
    _isInitialized = false;
    _consent.reset();
}

void AndroidFirebase::FollowConsent() {
    // Drops the subscription made by Initialize, so a later success of the core does not build the
    // link again.
    Core::InitializationSucceeded.RemoveAll(this);
    _consent.emplace([this](bool hasConsent) { SetConsent(hasConsent); });
}

void AndroidFirebase::LogEvent(std::string_view eventName, const sdk::EventParameters& parameters) {
    // The parameters are const, so the accepted ones are copied. Given a text and a uint32_t 7,
    // the event goes out with the text alone.
    sdk::EventParameters accepted;
    for (const auto& [name, value] : parameters) {
        const bool isUnsigned = std::holds_alternative<uint32_t>(value) || std::holds_alternative<uint64_t>(value);
        if (!isUnsigned) accepted.Set(name, value);
    }
    Analytics().LogEvent(eventName, accepted);
}

void AndroidFirebase::LogEventOnce(std::string_view eventName) {
    // For "tutorial" the key is "event_tutorial_tracked". Another format would lose the marks
    // already stored and send those events once more.
    const std::string key = fmt::format("event_{}_tracked", eventName);
    if (device::Preferences::GetInt(key) != 0) return;
    // The mark is set before the event is sent, so an exception while sending does not lead to a
    // second try.
    device::Preferences::SetInt(key, 1);
    LogEvent(eventName, {});
}

void AndroidFirebase::SetConsent(bool hasConsent) { Analytics().SetConsent(hasConsent); }

void AndroidFirebase::SetUserId(std::string_view userID) { Analytics().SetUserId(userID); }

void AndroidFirebase::SetUserPropertyString(std::string_view name, std::string_view value) {
    Analytics().SetUserProperty(name, value);
}

void AndroidFirebase::SetSessionTimeoutDuration(int64_t seconds) { Analytics().SetSessionTimeoutDuration(seconds); }

IFirebase& FirebaseWrapper::Firebase() {
    // After Release the next call makes a new backend, which has to be initialised again.
    if (!_firebase) _firebase = CreateImplementation<IFirebase>("Firebase");
    return *_firebase;
}

}  // namespace Tessel
