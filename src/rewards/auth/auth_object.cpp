#include "rewards/auth/auth_object.h"

#include "base/error.h"
#include "base/log.h"
#include "base/reflection/record_json.h"
#include "base/text/url.h"
#include "device/crypto.h"
#include "rewards/settings/tavra_settings.h"

namespace TavraSDK::Auth {
namespace {

constexpr size_t NONCE_BYTES = 16;

}  // namespace

std::string RouteText(CurrentRoute route) {
    switch (route) {
        case CurrentRoute::SIGNUP: return "register";
        case CurrentRoute::LOGIN: return "login";
        case CurrentRoute::LINK: return "link";
    }
    return "";
}

void FirebaseParameters::Describe(base::TypeBuilder<FirebaseParameters>& type) {
    type.Field("firebaseAuthURL", &FirebaseParameters::firebaseAuthURL);
}

void DeeplinkParameters::Describe(base::TypeBuilder<DeeplinkParameters>& type) {
    type.Field("deeplinkPrefix", &DeeplinkParameters::deeplinkPrefix)
        .Field("deeplinkURLQueryName", &DeeplinkParameters::deeplinkURLQueryName)
        .Field("deeplinkRedirect", &DeeplinkParameters::deeplinkRedirect);
}

void UIParameters::Describe(base::TypeBuilder<UIParameters>& type) {
    type.Field("providerIcon", &UIParameters::providerIcon)
        .Field("buttonCol", &UIParameters::buttonCol)
        .Field("buttonText", &UIParameters::buttonText);
}

void AuthObject::Describe(base::TypeBuilder<AuthObject>& type) {
    type.Field("provider", &AuthObject::provider)
        .Field("authUrl", &AuthObject::authUrl)
        .Field("oAuthClientID", &AuthObject::oAuthClientID)
        .Field("requiresDeeplink", &AuthObject::requiresDeeplink)
        .Field("firebaseAuth", &AuthObject::firebaseAuth)
        .Field("authResponseType", &AuthObject::authResponseType)
        .Field("firebaseParameters", &AuthObject::firebaseParameters)
        .Field("deeplinkParameters", &AuthObject::deeplinkParameters)
        .Field("UIParameters", &AuthObject::UIParameters)
        .Field("route", &AuthObject::route);
}

void AuthObjectList::Describe(base::TypeBuilder<AuthObjectList>& type) { type.Field("list", &AuthObjectList::list); }

std::string AuthObject::GenerateNonce() { return device::EncodeBase64(device::SecureRandomBytes(NONCE_BYTES)); }

AuthBinding AuthBinding::Fresh() {
    return {.state = AuthObject::GenerateNonce(), .nonce = AuthObject::GenerateNonce()};
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // Only the length may show; the values are of one length when they are ours.
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

std::string AuthObject::getAuthURL() const { return getAuthURL(AuthBinding::Fresh()); }

std::string AuthObject::getAuthURL(const AuthBinding& binding) const {
    std::vector<std::pair<std::string, std::string>> values;
    if (!oAuthClientID.empty()) values.emplace_back("client_id", oAuthClientID);
    if (!authResponseType.empty()) values.emplace_back("response_type", authResponseType);
    if (requiresDeeplink) {
        values.emplace_back("redirect_uri",
                            Settings::TavraSettings::_DeeplinkURL() + deeplinkParameters.deeplinkPrefix);
    }
    // Base64 may hold a "+", which a provider would read as a blank.
    values.emplace_back("nonce", base::EncodeQueryValue(binding.nonce));
    values.emplace_back("state", base::EncodeQueryValue(binding.state));
    if (requestCustomParams.is_object()) {
        for (const auto& [name, value] : requestCustomParams.items()) values.emplace_back(name, base::PlainText(value));
    }
    base::LogInfo("got auth object custom vals: {}", requestCustomParams.is_object() ? requestCustomParams.size() : 0);

    std::string url = authUrl;
    for (size_t i = 0; i < values.size(); ++i) {
        const auto& [name, value] = values[i];
        url += (i == 0 ? "?" : "&") + name + "=" + value;
    }
    // The nonce and the state stay out of the log.
    base::LogInfo("got full url: {}", authUrl.substr(0, authUrl.find('?')));
    return url;
}

std::optional<AuthObjectList> ReadAuthObjects(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const base::Json stored = base::TryParseJson(text);
    if (stored.is_discarded() || !stored.is_object()) {
        base::LogWarning("The stored sign-in configuration is not JSON");
        return std::nullopt;
    }
    AuthObjectList objects;
    try {
        objects = base::FromJson<AuthObjectList>(stored);
    } catch (const base::FormatError& error) {
        base::LogWarning("The stored sign-in configuration cannot be read: {}", error.what());
        return std::nullopt;
    }
    // The custom values are read from the stored text each time, so that a refused fetch does not lose them.
    const base::Json& list = stored.contains("list") ? stored["list"] : base::Json();
    for (size_t i = 0; i < objects.list.size() && list.is_array() && i < list.size(); ++i) {
        const base::Json& entry = list[i];
        if (entry.is_object() && entry.contains("requestCustomParams") && entry["requestCustomParams"].is_object()) {
            objects.list[i].requestCustomParams = entry["requestCustomParams"];
        }
    }
    return objects;
}

}  // namespace TavraSDK::Auth
