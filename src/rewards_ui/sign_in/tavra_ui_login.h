#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/json.h"
#include "base/math/color.h"
#include "rewards/auth/auth_object.h"
#include "rewards_ui/screens/base_ui_screen.h"

namespace engine {
class Button;
class InputField;
class Label;
class RawImage;
class RectTransform;
class UiImage;
}  // namespace engine

namespace TavraSDK::UI {

class UIGridBuilder;

/// One provider's button on the sign-in screen, set up from the provider's entry of the sign-in configuration.
class UILoginButton : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UILoginButton>& type);

    /// Takes the provider's look and starts its sign-in on a click.
    void Setup(const Auth::AuthObject& config);
    void OnClick();

    /// Reads "#rrggbb", "#rrggbbaa" or a basic colour name; white, with an error in the log, for anything else.
    base::Color HexToColour(const std::string& hex) const;
    static base::Color DarkenColor(base::Color colour, float percentage);
    static base::Color LightenColor(base::Color colour, float percentage);

    base::Ref<engine::UiImage> boxImage;
    base::Ref<engine::Button> button;
    base::Ref<engine::RawImage> logo;
    base::Ref<engine::Label> displayText;  ///< May be absent.

    /// The provider entry it was set up with; none before `Setup`.
    std::optional<Auth::AuthObject> currentConfig;
    Auth::CurrentRoute route = Auth::CurrentRoute::SIGNUP;
    /// Raised on every click that starts a sign-in.
    base::Event<> onClicked;
};

/// The sign-in screen: a benefits page with the routes, a page of provider buttons for the chosen route, and the
/// e-mail and passcode pages. It closes two seconds after any sign-in, and the message box welcomes the player.
class TavraUILogin : public AnimatedUIScreen {
public:
    static void Describe(base::TypeBuilder<TavraUILogin>& type);

    using CurrentRoute = Auth::CurrentRoute;

    static constexpr int PASSCODE_RATE_LIMIT = 1;
    /// Characters of a passcode.
    static constexpr size_t CODE_LENGTH = 5;
    /// Seconds for which the provider buttons stay refused after one was pressed.
    static constexpr float PROVIDER_COOLDOWN = 5;
    /// Seconds from a sign-in to the closing of the screen.
    static constexpr float CLOSE_DELAY = 2;
    /// Seconds between reads of the remote parameter that gates the link button.
    static constexpr float LINK_GATE_RETRY = 3;

    /// Opens on the benefits page.
    void Show(bool instant) override;
    /// Closing the screen ends a provider sign-in that waits for its return: the player has given up on it.
    void Hide(bool instant) override;

    void OnClickLogin();
    void OnClickSignup();
    void OnClickLink();
    void ShowEmailScreen();
    void OnClickGetPasscode();
    void ShowPassCodeScreen(const std::string& email);
    void OnClickVerifyCode();
    void OnClickBackButton() { Show(false); }
    void OnClickTandC() const;
    void OnClickPrivacyPolicy() const;
    void TestShow() { Show(false); }

    /// Builds the provider page for `currentRoute`.
    void GetConfig();
    /// Shows the link button only where linking is allowed.
    void GetLinkConfig();
    void RefreshLayouts() const;

    /// Writes `text` to every error label.
    void ShowError(const std::string& text) const;
    /// The request of the e-mail sign-in that failed: the address sent for a passcode, or the passcode sent back.
    enum class Step { EMAIL, PASSCODE };
    /// "Error: " and a failed answer, without the tokens that a refused answer may still carry; its "message" alone
    /// when that is all it says. When nothing is left, as after most refusals, whose body the request layer drops,
    /// the step's own sentence; `NO_CONNECTION_TEXT` while the server is out of reach.
    static std::string ErrorText(const base::Json& answer, Step step);
    static constexpr std::string_view EMAIL_REFUSED_TEXT =
        "Error: that e-mail address was not accepted. Please check it and try again.";
    static constexpr std::string_view PASSCODE_REFUSED_TEXT =
        "Error: that passcode was not accepted. Please check the code in the e-mail and type it again, or go back "
        "and ask for a new one.";
    static constexpr std::string_view NO_CONNECTION_TEXT =
        "Error: the rewards server cannot be reached. Please try again in a little while.";

    static inline base::Ref<TavraUILogin> instance;

    base::Ref<engine::Label> title;
    base::Ref<engine::SceneObject> selectSetup;
    base::Ref<engine::SceneObject> loginSetup;
    base::Ref<engine::SceneObject> emailSetup;
    base::Ref<engine::SceneObject> codeSetup;
    base::Ref<engine::Button> loginButton;
    base::Ref<engine::Button> signupButton;
    base::Ref<engine::Button> linkButton;
    base::Ref<UILoginButton> tavraLoginButton;
    base::Ref<UILoginButton> templateLoginButton;
    base::Ref<UIGridBuilder> gridBuilder;
    std::vector<base::Ref<UILoginButton>> items;
    base::Ref<engine::InputField> emailInput;
    base::Ref<engine::InputField> codeInput;
    base::Ref<engine::Button> getPasscodeButton;
    base::Ref<engine::Button> verifyPassCodeButton;
    base::Ref<engine::Label> codeInstructions;
    std::vector<base::Ref<engine::Label>> errorMessages;
    std::vector<base::Ref<engine::Button>> backButtons;
    base::Ref<engine::Button> termsAndCondButton;
    base::Ref<engine::Button> privacyPolicyButton;
    std::vector<base::Ref<engine::RectTransform>> layoutsToRefresh;
    /// The platform's pages, opened in the browser.
    std::string termsUrl;
    std::string privacyUrl;

    std::string lastEmail;
    CurrentRoute currentRoute = CurrentRoute::SIGNUP;

protected:
    void OnCreate() override;
    void ShowAnim() override;

private:
    void ChooseRoute(CurrentRoute route, const std::string& heading);
    void OnStartedOAuthLogin();
    void OnPlayerLoggedIn();
    void ShowOnly(const base::Ref<engine::SceneObject>& page) const;
    void ClearErrors() const { ShowError(""); }
};

/// The small retry button, shown while the rewards server is out of reach and the player is not signed in.
class TavraUIStartLogin : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIStartLogin>& type);

    void Show();
    void Hide();
    void OnClickLogin();

    base::Ref<engine::Button> button;

protected:
    void OnCreate() override;
    void OnDispose() override;
};

}  // namespace TavraSDK::UI
