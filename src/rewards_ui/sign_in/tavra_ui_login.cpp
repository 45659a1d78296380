#include "rewards_ui/sign_in/tavra_ui_login.h"

#include <array>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/strings.h"
#include "device/links.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "rewards/auth/player_api.h"
#include "rewards/media/image_downloader.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/connection_manager.h"
#include "rewards/web/request_handler.h"
#include "rewards_ui/dashboard/remote_gate.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/player/player_widgets.h"
#include "rewards_ui/screens/later.h"
#include "rewards_ui/screens/lists.h"
#include "rewards_ui/screens/optional_parts.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK::UI {
namespace {

using Auth::PlayerAPI;
using Settings::TavraSettings;

constexpr float HIGHLIGHT_SHADE = 0.8f;

/// Characters, not bytes: a passcode may be typed with letters of any script.
size_t CharacterCount(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

/// The basic colour names of web pages.
std::optional<base::Color> NamedColour(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> NAMES{{
        {"black", "#000000"},
        {"silver", "#c0c0c0"},
        {"gray", "#808080"},
        {"white", "#ffffff"},
        {"maroon", "#800000"},
        {"red", "#ff0000"},
        {"purple", "#800080"},
        {"fuchsia", "#ff00ff"},
        {"green", "#008000"},
        {"lime", "#00ff00"},
        {"olive", "#808000"},
        {"yellow", "#ffff00"},
        {"navy", "#000080"},
        {"blue", "#0000ff"},
        {"teal", "#008080"},
        {"aqua", "#00ffff"},
    }};
    const std::string lower = base::ToLower(name);
    for (const auto& [known, hex] : NAMES) {
        if (known == lower) return base::Color::FromHex(hex);
    }
    return std::nullopt;
}

bool IsHexColour(std::string_view text) {
    return text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
           std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

void UILoginButton::Describe(base::TypeBuilder<UILoginButton>& type) {
    type.Field("boxImage", &UILoginButton::boxImage)
        .Field("button", &UILoginButton::button)
        .Field("logo", &UILoginButton::logo)
        .Field("displayText", &UILoginButton::displayText)
        .Field("route", &UILoginButton::route)
        .Method("OnClick", &UILoginButton::OnClick);
}

void UILoginButton::Setup(const Auth::AuthObject& config) {
    currentConfig = config;
    currentConfig->route = route;
    button->onClick.Clear();
    button->onClick.Add(this, [this] { OnClick(); });

    const base::Color colour = HexToColour(config.UIParameters.buttonCol);
    const base::Color shaded{colour.r * HIGHLIGHT_SHADE, colour.g * HIGHLIGHT_SHADE, colour.b * HIGHLIGHT_SHADE,
                             colour.a};
    button->colors.normal = colour;
    button->colors.highlighted = shaded;
    button->colors.pressed = shaded;
    button->colors.selected = colour;

    const base::Ref<UILoginButton> self(this);
    ::ImageDownloader::DownloadIconImage(
        config.UIParameters.providerIcon,
        [self](const std::shared_ptr<const ::ImageDownloader::ImageData>& image) {
            if (self && self->logo && image) self->logo->texture = image->texture;
        },
        true);
    if (displayText) {
        displayText->text = config.provider;
        displayText->color = ColorUtil::GetBestTextContrast(colour);
    }
}

void UILoginButton::OnClick() {
    if (!currentConfig) return base::LogError("tried to login with no config!!");
    onClicked.Raise();
    button->interactable = false;
    PlayerAPI::LoginAuth(*currentConfig, Auth::RouteText(route));
}

base::Color UILoginButton::HexToColour(const std::string& hex) const {
    if (IsHexColour(hex)) return base::Color::FromHex(hex);
    if (const auto named = NamedColour(hex)) return *named;
    base::LogError("could not parse hex to color {} from auth: {}", hex,
                   currentConfig ? currentConfig->provider : std::string());
    return base::WHITE;
}

base::Color UILoginButton::DarkenColor(base::Color colour, float percentage) {
    const float factor = 1 - percentage / 100;
    return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

base::Color UILoginButton::LightenColor(base::Color colour, float percentage) {
    const float factor = 1 + percentage / 100;
    return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

void TavraUILogin::Describe(base::TypeBuilder<TavraUILogin>& type) {
    type.Base<AnimatedUIScreen>()
        .Field("title", &TavraUILogin::title)
        .Field("selectSetup", &TavraUILogin::selectSetup)
        .Field("loginSetup", &TavraUILogin::loginSetup)
        .Field("emailSetup", &TavraUILogin::emailSetup)
        .Field("codeSetup", &TavraUILogin::codeSetup)
        .Field("loginButton", &TavraUILogin::loginButton)
        .Field("signupButton", &TavraUILogin::signupButton)
        .Field("linkButton", &TavraUILogin::linkButton)
        .Field("tavraLoginButton", &TavraUILogin::tavraLoginButton)
        .Field("templateLoginButton", &TavraUILogin::templateLoginButton)
        .Field("gridBuilder", &TavraUILogin::gridBuilder)
        .Field("emailInput", &TavraUILogin::emailInput)
        .Field("codeInput", &TavraUILogin::codeInput)
        .Field("getPasscodeButton", &TavraUILogin::getPasscodeButton)
        .Field("verifyPassCodeButton", &TavraUILogin::verifyPassCodeButton)
        .Field("codeInstructions", &TavraUILogin::codeInstructions)
        .Field("errorMessages", &TavraUILogin::errorMessages)
        .Field("backButtons", &TavraUILogin::backButtons)
        .Field("termsAndCondButton", &TavraUILogin::termsAndCondButton)
        .Field("privacyPolicyButton", &TavraUILogin::privacyPolicyButton)
        .Field("layoutsToRefresh", &TavraUILogin::layoutsToRefresh)
        .Field("termsUrl", &TavraUILogin::termsUrl)
        .Field("privacyUrl", &TavraUILogin::privacyUrl)
        .Method("OnClickLogin", &TavraUILogin::OnClickLogin)
        .Method("OnClickSignup", &TavraUILogin::OnClickSignup)
        .Method("OnClickLink", &TavraUILogin::OnClickLink)
        .Method("ShowEmailScreen", &TavraUILogin::ShowEmailScreen)
        .Method("OnClickGetPasscode", &TavraUILogin::OnClickGetPasscode)
        .Method("OnClickVerifyCode", &TavraUILogin::OnClickVerifyCode)
        .Method("OnClickBackButton", &TavraUILogin::OnClickBackButton)
        .Method("OnClickTandC", &TavraUILogin::OnClickTandC)
        .Method("OnClickPrivacyPolicy", &TavraUILogin::OnClickPrivacyPolicy)
        .Method("TestShow", &TavraUILogin::TestShow);
}

void TavraUILogin::OnCreate() {
    instance = this;
    AnimatedUIScreen::OnCreate();
    tavraLoginButton->button->onClick.Add(this, [this] { ShowEmailScreen(); });
    emailInput->onSubmit.Add(this, [this](const std::string&) { OnClickGetPasscode(); });
    getPasscodeButton->onClick.Add(this, [this] { OnClickGetPasscode(); });
    codeInput->onSubmit.Add(this, [this](const std::string&) { OnClickVerifyCode(); });
    verifyPassCodeButton->onClick.Add(this, [this] { OnClickVerifyCode(); });
    linkButton->onClick.Add(this, [this] { OnClickLink(); });
    loginButton->onClick.Add(this, [this] { OnClickLogin(); });
    signupButton->onClick.Add(this, [this] { OnClickSignup(); });
    if (termsAndCondButton) termsAndCondButton->onClick.Add(this, [this] { OnClickTandC(); });
    if (privacyPolicyButton) privacyPolicyButton->onClick.Add(this, [this] { OnClickPrivacyPolicy(); });
    GetLinkConfig();
}

void TavraUILogin::GetLinkConfig() {
    linkButton->object().SetActive(false);
    const auto [found, value] = RemoteGate::Read("TAVRA_ALLOW_LINK");
    if (!found)
        return Later(
            *this, [this] { GetLinkConfig(); }, LINK_GATE_RETRY);
    const bool mayLink = PlayerAPI::hasTavraID() || PlayerAPI::isGooglePlayLogin();
    linkButton->object().SetActive(mayLink && value == "true");
}

void TavraUILogin::Show(bool instant) {
    for (const auto& widget : {loginButton, signupButton, verifyPassCodeButton, getPasscodeButton}) {
        SetInteractable(widget, true);
    }
    SetActive(selectSetup, true);
    ClearErrors();
    SetActive(emailSetup, false);
    SetActive(codeSetup, false);
    SetActive(loginSetup, false);
    title->text = "Benefits";
    panel->SetActive(true);
    AnimatedUIScreen::Show(instant);
}

void TavraUILogin::Hide(bool instant) {
    PlayerAPI::EndPendingAuth();
    AnimatedUIScreen::Hide(instant);
}

void TavraUILogin::ShowAnim() {
    panel->SetActive(true);
    RefreshLayouts();
    AnimatedUIScreen::ShowAnim();
}

void TavraUILogin::RefreshLayouts() const {
    for (const auto& rect : layoutsToRefresh) {
        if (rect) rect->RebuildLayout();
    }
}

void TavraUILogin::OnClickLogin() { ChooseRoute(CurrentRoute::LOGIN, "Log in"); }
void TavraUILogin::OnClickSignup() { ChooseRoute(CurrentRoute::SIGNUP, "Sign Up"); }
void TavraUILogin::OnClickLink() { ChooseRoute(CurrentRoute::LINK, "Link accounts"); }

void TavraUILogin::ChooseRoute(CurrentRoute route, const std::string& heading) {
    title->text = heading;
    currentRoute = route;
    GetConfig();
    SetInteractable(loginButton, false);
    SetInteractable(signupButton, false);
    SignIn::onLoggedIn.RemoveAll(this);
    SignIn::onLoggedIn.Add(this, [this] { OnPlayerLoggedIn(); });
}

void TavraUILogin::GetConfig() {
    TavraSettings::GetAuthConfig().Then(this, [this](const Settings::AuthData& config) {
        SetActive(selectSetup, false);
        SetActive(loginSetup, true);
        // The stored text holds every provider's custom values, also when this fetch was refused.
        const std::vector<Auth::AuthObject> entries =
            Auth::ReadAuthObjects(config.data).value_or(Auth::AuthObjectList{}).list;
        for (const auto& item : std::exchange(items, {})) {
            if (item) item->object().Destroy();
        }
        const auto copies = gridBuilder->BuildGrid(base::Ref<engine::SceneObject>(&templateLoginButton->object()),
                                                   static_cast<int>(entries.size()), 0, 0);
        for (size_t i = 0; i < entries.size() && i < copies.size(); ++i) {
            const auto button = copies[i]->GetComponent<UILoginButton>();
            button->route = currentRoute;
            button->Setup(entries[i]);
            button->object().SetActive(true);
            button->onClicked.Add(this, [this] { OnStartedOAuthLogin(); });
            items.push_back(button);
        }
        RefreshLayouts();
    });
}

void TavraUILogin::OnStartedOAuthLogin() {
    const auto setAll = [this](bool interactable) {
        for (const auto& item : items) {
            if (item) SetInteractable(item->button, interactable);
        }
    };
    setAll(false);
    Later(
        *this, [setAll] { setAll(true); }, PROVIDER_COOLDOWN);
}

void TavraUILogin::ShowOnly(const base::Ref<engine::SceneObject>& page) const {
    for (const auto& each : {selectSetup, loginSetup, emailSetup, codeSetup}) SetActive(each, each == page);
}

void TavraUILogin::ShowEmailScreen() {
    SetInteractable(emailInput, true);
    SetInteractable(getPasscodeButton, true);
    ClearErrors();
    ShowOnly(emailSetup);
}

void TavraUILogin::OnClickGetPasscode() {
    ClearErrors();
    const std::string email = emailInput->text();
    if (!base::Contains(email, "@") || !base::Contains(email, "."))
        return ShowError("please enter a vaid email address");
    SetInteractable(emailInput, false);
    SetInteractable(getPasscodeButton, false);
    const base::Json body = {{"method", "tavraId"}, {"tavraId", email}, {"gameId", TavraSettings::_GameID()}};
    WebRequests::RequestHandler::DoPost("auth/" + Auth::RouteText(currentRoute), body, PASSCODE_RATE_LIMIT)
        .Then(this, [this, email](const WebRequests::WebResponse& answer) {
            if (answer.success) return ShowPassCodeScreen(email);
            SetInteractable(emailInput, true);
            SetInteractable(getPasscodeButton, true);
            ShowError(ErrorText(answer.response, Step::EMAIL));
        });
}

void TavraUILogin::ShowPassCodeScreen(const std::string& email) {
    lastEmail = email;
    SetInteractable(codeInput, true);
    ClearErrors();
    codeInstructions->text = "An email with your one time passcode was sent to: " + email;
    ShowOnly(codeSetup);
}

void TavraUILogin::OnClickVerifyCode() {
    ClearErrors();
    const std::string code = codeInput->text();
    if (CharacterCount(code) != CODE_LENGTH) return ShowError("please enter a vaid code");
    SetInteractable(codeInput, false);
    SetInteractable(verifyPassCodeButton, false);
    const base::Json body = {{"tavraId", lastEmail}, {"gameId", TavraSettings::_GameID()}, {"code", code}};
    WebRequests::RequestHandler::DoPost("auth/verifyOTP", body, PASSCODE_RATE_LIMIT)
        .Then(this, [this](const WebRequests::WebResponse& answer) {
            // An answer without an access token signs nobody in, whatever its status.
            if (answer.success && PlayerAPI::StoreTokens(answer.response)) {
                PlayerAPI::LoginUser();
                return Hide(true);
            }
            SetInteractable(codeInput, true);
            SetInteractable(verifyPassCodeButton, true);
            ShowError(ErrorText(answer.success ? base::Json::object() : answer.response, Step::PASSCODE));
        });
}

void TavraUILogin::OnPlayerLoggedIn() {
    Later(
        *this,
        [this] {
            Hide(true);
            TavraUIMessage::ShowMessage(TavraUIMessage::PresetMessageTypes::PLAY_GAMES_LOGIN_SUCCESS,
                                        std::make_shared<PlayGamesSuccessString>(), [] { TavraUIMessage::Close(); });
        },
        CLOSE_DELAY);
}

void TavraUILogin::OnClickTandC() const { device::Links::Open(termsUrl); }
void TavraUILogin::OnClickPrivacyPolicy() const { device::Links::Open(privacyUrl); }

void TavraUILogin::ShowError(const std::string& text) const {
    for (const auto& label : errorMessages) {
        if (label) label->text = text;
    }
}

std::string TavraUILogin::ErrorText(const base::Json& answer, Step step) {
    base::Json shown = answer;
    if (shown.is_object()) {
        for (auto entry = shown.begin(); entry != shown.end();) {
            entry = base::Contains(base::ToLower(entry.key()), "token") ? shown.erase(entry) : std::next(entry);
        }
    }
    // Most failures come without a body: a player reads a sentence, not "{}", and one that fits what they sent.
    if (!shown.is_object() || shown.empty()) {
        if (!ConnectionManager::isConnectedWifi() || !ConnectionManager::isConnectedApi())
            return std::string(NO_CONNECTION_TEXT);
        return std::string(step == Step::EMAIL ? EMAIL_REFUSED_TEXT : PASSCODE_REFUSED_TEXT);
    }
    const auto message = shown.find("message");
    if (shown.size() == 1 && message != shown.end() && message->is_string() && !message->get<std::string>().empty()) {
        return "Error: " + message->get<std::string>();
    }
    return "Error: " + base::ToText(shown);
}

void TavraUIStartLogin::Describe(base::TypeBuilder<TavraUIStartLogin>& type) {
    type.Field("button", &TavraUIStartLogin::button)
        .Method("Show", &TavraUIStartLogin::Show)
        .Method("Hide", &TavraUIStartLogin::Hide)
        .Method("OnClickLogin", &TavraUIStartLogin::OnClickLogin);
}

void TavraUIStartLogin::OnCreate() {
    ConnectionManager::onDisconnected.Add(this, [this] { Show(); });
    ConnectionManager::onConnectedAPI.Add(this, [this] { Hide(); });
    button->onClick.Clear();
    button->onClick.Add(this, [this] { OnClickLogin(); });
    // Made only when its parent first comes on, maybe after the server answered.
    if (ConnectionManager::isConnectedApi()) Hide();
}

void TavraUIStartLogin::OnDispose() {
    ConnectionManager::onDisconnected.RemoveAll(this);
    ConnectionManager::onConnectedAPI.RemoveAll(this);
}

void TavraUIStartLogin::Show() {
    if (!PlayerAPI::isLoggedIn()) object().SetActive(true);
}

void TavraUIStartLogin::Hide() { object().SetActive(false); }

void TavraUIStartLogin::OnClickLogin() {
    if (ConnectionManager::isConnectedApi()) PlayerAPI::LoginUser();
}

}  // namespace TavraSDK::UI
