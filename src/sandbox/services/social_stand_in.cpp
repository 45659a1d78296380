/*
 * Plays the social SDK: it journals calls, keeps the initialised and logged-in flags, and makes up
 * replies. Requests end in Reply, which picks success or failure from `requests` in the settings.
 * Those that would open a view of their own go through ReplyFromView, which also tells the game
 * that it is hidden and then visible again. Replies arrive in a later frame, never inside the
 * call.
 */
#include "sandbox/services/social_stand_in.h"

#include "base/date_time.h"
#include "base/enum_names.h"

namespace sandbox {
namespace {

// Shared by the login and the graph reply, so both name the same user.
constexpr const char* USER_ID = "test-user";
// Added to the current time in LogIn to give the expiry of the access token.
constexpr double LOGIN_LIFETIME_DAYS = 60;

/// A query may carry an access token.
std::string_view WithoutQuery(std::string_view link) { return link.substr(0, link.find_first_of("?#")); }

}  // namespace

SocialStandIn::SocialStandIn(const SandboxSettings& settings) : StandIn("social"), _settings(settings.social) {
    sdk::Provide<ISocialSdk>(this);
}

void SocialStandIn::Initialize(const sdk::SocialOptions& options) {
    Record("initialize", {{"appId", options.appId}, {"logging", options.logging}, {"locale", options.locale}});
    const auto succeed = [this] {
        // The exchange returns the old flag, so only the first success raises the event. A second
        // Initialize finds true and stays quiet.
        if (!std::exchange(_isInitialized, true)) onInitialized.Raise();
    };
    // There is no callback for a failed start. Later ignores empty work, so Fail then behaves like
    // Silent and the flag stays false.
    Answer(_settings.start, succeed, nullptr);
}

void SocialStandIn::ActivateApp() { Record("activateApp"); }

void SocialStandIn::SetDataProcessingOptions(const std::vector<std::string>& options) {
    Record("setDataProcessingOptions", {{"options", options}});
}

void SocialStandIn::SetAutoLogAppEventsEnabled(bool enabled) {
    Record("setAutoLogAppEventsEnabled", {{"enabled", enabled}});
}

void SocialStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
    Record("setAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

void SocialStandIn::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                const sdk::EventParameters& parameters) {
    // A missing value becomes JSON null, which keeps it apart from a real value of 0 in the
    // journal.
    const base::Json value = valueToSum ? base::Json(*valueToSum) : base::Json();
    Record("logAppEvent", {{"name", name}, {"value", value}, {"parameters", ToJson(parameters)}});
}

void SocialStandIn::LogPurchase(float value, std::string_view currency, const sdk::EventParameters& parameters) {
    Record("logPurchase", {{"value", value}, {"currency", currency}, {"parameters", ToJson(parameters)}});
}

void SocialStandIn::LogIn(const std::vector<std::string>& permissions, sdk::PermissionKind kind, Answered answered) {
    Record("logIn", {{"permissions", permissions}, {"kind", base::EnumName(kind)}});
    // Counted from the call and not from the reply, so a delay in the settings slightly shortens
    // the lifetime that the game sees.
    const base::DateTime expiry = base::DateTime::UtcNow() + base::TimeSpan::FromDays(LOGIN_LIFETIME_DAYS);
    const base::Json login = {{"user_id", USER_ID},
                              {"access_token", "test-access-token"},
                              {"auth_token_string", "test-authentication-token"},
                              {"expiration_timestamp", expiry.unixSeconds()},
                              {"permissions", permissions}};
    ReplyFromView(login, [this, answered](const sdk::SocialAnswer& answer) {
        // An empty error is the sign of success. The flag is set before the caller is told, so
        // IsLoggedIn is already true inside the callback.
        if (answer.error.empty()) _isLoggedIn = true;
        answered(answer);
    });
}

void SocialStandIn::LogOut() {
    Record("logOut");
    _isLoggedIn = false;
}

void SocialStandIn::CallGraphApi(std::string_view query, sdk::GraphMethod method, const FormData& form,
                                 Answered answered) {
    // A query such as `me?fields=name` is journaled as `me`. Of the form only the number of fields
    // is noted, not their contents.
    Record("callGraphApi",
           {{"query", WithoutQuery(query)}, {"method", base::EnumName(method)}, {"formFields", form.size()}});
    // The reply is the same for any query and method.
    Reply({{"id", USER_ID}, {"name", "Test User"}}, answered);
}

void SocialStandIn::ShareLink(std::string_view link, std::string_view title, std::string_view description,
                              Answered answered) {
    Record("shareLink", {{"link", WithoutQuery(link)}, {"title", title}, {"description", description}});
    ReplyFromView({{"id", "test-post"}}, std::move(answered));
}

void SocialStandIn::AppRequest(std::string_view message, Answered answered) {
    Record("appRequest", {{"message", message}});
    ReplyFromView({{"request", "test-request"}, {"to", base::Json::array({"test-friend"})}}, std::move(answered));
}

void SocialStandIn::Reply(const base::Json& body, const Answered& answered) const {
    // Both answers are built now and bound by value, since `body` and `answered` are references
    // that may be gone when the answer runs. Each fills only one of `body` and `error`, and LogIn
    // relies on the error being empty on success.
    Answer(_settings.requests, std::bind_front(answered, sdk::SocialAnswer{.body = base::ToText(body)}),
           std::bind_front(answered, sdk::SocialAnswer{.error = "The test social network was told to fail"}));
}

void SocialStandIn::ReplyFromView(const base::Json& body, Answered answered) {
    // Raised within the call itself, before the reply is scheduled. The matching false comes just
    // before the answer, so the game is marked visible when the callback runs. With the outcome
    // Silent neither follows, and the game stays marked hidden.
    onGameHiddenChanged.Raise(true);
    Reply(body, [this, answered = std::move(answered)](const sdk::SocialAnswer& answer) {
        onGameHiddenChanged.Raise(false);
        answered(answer);
    });
}

}  // namespace sandbox
