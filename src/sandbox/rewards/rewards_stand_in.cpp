/*
 * Runs the rewards platform inside the game: it starts a local server when an address is first
 * asked for, and answers integrity requests itself. News from the server's thread is posted to the
 * main queue, where passcodes and mails end up in a text file that serves as the inbox. Where no
 * browser opens links, it also fetches the sign-in provider's page and passes the redirect back to
 * the game as a received link.
 */
#include "sandbox/rewards/rewards_stand_in.h"

#include "base/enum_names.h"
#include "base/main_queue.h"
#include "device/device.h"
#include "device/files.h"
#include "device/folders.h"
#include "device/http.h"
#include "device/links.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "sandbox/rewards/issued_codes.h"

namespace sandbox {
namespace {

constexpr float NOTICE_SECONDS = 20;  ///< Real seconds for which a passcode stays on screen.
// Also named in the notice on screen, so the player is sent to the file that is written.
constexpr const char* MAILBOX_FILE = "mailbox.txt";

}  // namespace

// Only registers the services and listens for opened links; the server waits for the first call of
// Server(). The settings are held by reference and must outlive this object.
RewardsStandIn::RewardsStandIn(const SandboxSettings& settings)
    : StandIn("rewards"), _settings(settings.rewards), _self(this) {
    sdk::Provide<IRewardsServers>(this);
    sdk::Provide<IIntegrity>(this);
    device::Links::onOpened.Add(this, [this](const std::string& url) { VisitProviderPage(url); });
}

RewardsStandIn::~RewardsStandIn() = default;

// A running server is handed the settings again at each call, so a change reaches it when the game
// next asks for an address.
sandbox::RewardsServer& RewardsStandIn::Server() {
    if (_server) {
        _server->setSettings(_settings);
        return *_server;
    }
    // The server's thread tells the main thread, which finds out whether the stand-in is still there.
    const auto onMain = [self = _self](auto work) {
        base::MainQueue::Post([self, work = std::move(work)] {
            if (self) work(*self);
        });
    };
    RewardsServer::Listener listener{
        .passcodeSent =
            [onMain](const std::string& email, const std::string& passcode) {
                // The strings are captured by value, since the references may be gone by the time
                // the main queue runs the work.
                onMain([=](RewardsStandIn& standIn) { standIn.ShowPasscode(email, passcode); });
            },
        .mailSent =
            [onMain](const std::string& to, const std::string& subject, const std::string& text) {
                onMain([=](RewardsStandIn& standIn) { standIn.Mail(to, subject, text); });
            },
    };
    _server =
        std::make_unique<sandbox::RewardsServer>(device::Folders::data() / STATE_FILE, _settings, std::move(listener));
    return *_server;
}

void RewardsStandIn::VisitProviderPage(const std::string& url) {
    // Without a browser nobody visits the provider's page, so the stand-in does, and returns to the game in the
    // player's place by the address that the page sends it to.
    if (device::Device::options().opensLinks || !_server) return;
    if (!url.starts_with(_server->identityAddress() + "provider?")) return;
    Record("returnFromProvider");
    // The redirect must not be followed: its Location header is the link back into the game, and
    // it goes to the link handlers instead. A page without that header leads nowhere.
    device::Http::Send({.url = url, .followRedirects = false}).Then(this, [](const device::HttpResponse& page) {
        const std::string returnLink = page.header("Location");
        if (!returnLink.empty()) device::Links::onReceived.Raise(returnLink);
    });
}

void RewardsStandIn::Mail(const std::string& to, const std::string& subject, const std::string& text) {
    // The mail as the player's inbox would hold it, newest last.
    const std::filesystem::path mailbox = device::Folders::data() / MAILBOX_FILE;
    // The file is read and written back whole with the new mail at its end; a missing file counts
    // as empty.
    device::Files::Write(mailbox, device::Files::Read(mailbox).value_or("") +
                                      fmt::format("To: {}\nSubject: {}\n\n{}\n\n", to, subject, text));
}

void RewardsStandIn::ShowPasscode(const std::string& email, const std::string& passcode) {
    Record("noticeShown", {{"email", email}});
    // The notice names only the inbox: a passcode is as secret as a password, and the screen may be recorded.
    Mail(email, "Your Yumora passcode",
         fmt::format("Your passcode is {}. It works once, within {} minutes.", passcode,
                     RewardsServer::PASSCODE_SECONDS / 60));
    const auto notice = engine::Instantiate(engine::Assets::LoadTemplate("screens/sandbox/notice"));
    notice->MarkPersistent();
    notice->Find("Strip/Text")->GetComponent<engine::Label>()->text =
        fmt::format("A passcode for {} is in {}, in the game's data folder", email, MAILBOX_FILE);
    Later(NOTICE_SECONDS, [notice] {
        // The notice may have been destroyed before its time is up.
        if (notice) notice->Destroy();
    });
}

// The answer is settled at the call and only its delivery waits, so a mode changed during the
// delay counts from the next request on.
void RewardsStandIn::RequestToken(const std::string& nonce, int64_t cloudProjectNumber,
                                  base::Action<sdk::IntegrityAnswer> answered) {
    const IntegritySettings& settings = _settings.integrity;
    Record("requestToken", {{"cloudProjectNumber", cloudProjectNumber}, {"mode", base::EnumName(settings.mode)}});
    sdk::IntegrityAnswer answer;
    switch (settings.mode) {
        case IntegrityMode::Success:
            // The token is issued as a code of the Integrity kind, tied to the configured device
            // and the caller's nonce. RollTreasure redeems a code of that same kind, so the kinds
            // must match.
            answer = {.outcome = sdk::IntegrityOutcome::Success,
                      .token = IssuedCodes::Issue(IssuedCodes::Kind::Integrity,
                                                  {.subject = settings.deviceId, .detail = nonce})};
            break;
        case IntegrityMode::Error:
            answer = {.outcome = sdk::IntegrityOutcome::Error, .message = "The integrity service answered an error"};
            break;
        case IntegrityMode::Failure:
            answer = {.outcome = sdk::IntegrityOutcome::Failure, .message = "The integrity request could not be sent"};
            break;
    }
    Later(settings.delay, [answered = std::move(answered), answer] { answered(answer); });
}

}  // namespace sandbox
