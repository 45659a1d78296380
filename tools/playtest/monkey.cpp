#include "playtest/monkey.h"

#include <map>
#include <set>

#include "base/date_time.h"
#include "base/random.h"
#include "device/files.h"
#include "device/folders.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/window/screen.h"
#include "framework/util/list_extensions.h"
#include "gameplay/economy/currency.h"
#include "holegame/flow/game_events.h"
#include "holegame/ui/ui_cross_promo_demo.h"
#include "playtest/campaign.h"
#include "playtest/session.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/treasure/treasure_collect.h"
#include "rewards_ui/piggy/piggy_bank_breaker.h"
#include "rewards_ui/screens/base_ui_screen.h"
#include "sandbox/crosspromo/promo_view.h"

namespace playtest {
namespace {

using base::Random;
using engine::UiDriver;

/// Simulated seconds between two checks that the player can still get back to the menu or to play.
constexpr double WAY_OUT_SECONDS = 180;
/// Without a window no frame is drawn; every so many simulated seconds the screen is drawn as it is, so that what
/// shows goes through the drawing code too.
constexpr double DRAWING_SECONDS = 2;

base::Vec2 Anywhere() { return base::Vec2{Random::Value(), Random::Value()} * base::Vec2(engine::Screen::size()); }

/// A player tries what they have not tried yet: a button comes up the less, the more often it was tapped, so that the
/// rare ones (a bank that may break, a page of more games) are tapped soon after they show.
void TapAButton(Session& session) {
    static std::map<std::string, int> tapsOf;
    const base::Ref<engine::Button> button = UiDriver::PickLiveButton(
        [](engine::Button& button) { return 1.0f / static_cast<float>(1 + tapsOf[button.object().path()]); });
    if (!button) return;
    ++tapsOf[button->object().path()];
    const base::Vec2 point = UiDriver::Locate(button->object());
    for (int taps = Random::Value() < 0.25f ? 2 : 1; taps > 0; --taps) session.ui().TapAt(point);
}

/// The piggy bank, once started, breaks under a flurry of taps anywhere, as the screen asks for.
/// As fast as a thumb goes, on one spot: the piggy bank when it is ready to break, else a button.
void Mash(Session& session) {
    base::Vec2 point = Anywhere();
    if (!CanBreakTheBank()) {
        const base::Ref<engine::Button> button = UiDriver::PickLiveButton([](engine::Button&) { return 1.0f; });
        if (button) point = UiDriver::Locate(button->object());
    }
    for (int taps = Random::Range(10, 30); taps > 0; --taps) session.ui().TapAt(point);
}

void TapAnywhere(Session& session) { session.ui().TapAt(Anywhere()); }

void Drag(Session& session) {
    const base::Vec2 from = Anywhere();
    const base::Vec2 to = Anywhere();
    session.ui().Drag(from, to, Random::Range(0.1f, 2.0f));
}

/// Up or down across the middle of the screen, as a player scrolls a page.
void Scroll(Session& session) {
    const base::Vec2 size(engine::Screen::size());
    const float x = size.x * Random::Range(0.3f, 0.7f);
    const float from = size.y * Random::Range(0.3f, 0.7f);
    const float to = from + size.y * Random::Range(-0.4f, 0.4f);
    session.ui().Drag({x, from}, {x, to}, Random::Range(0.1f, 0.6f));
}

/// The passcode of the newest mail that the rewards stand-in has sent, if any.
std::string MailedPasscode() {
    constexpr std::string_view PREFIX = "Your passcode is ";
    const std::string mails = device::Files::Read(device::Folders::data() / "mailbox.txt").value_or("");
    const size_t at = mails.rfind(PREFIX);
    if (at == std::string::npos) return "";
    const std::string rest = mails.substr(at + PREFIX.size());
    return rest.substr(0, rest.find_first_of(" \n.,"));
}

/// What a player might type into a field of the sign-in screens: an address, right or wrong, a passcode, a name, or
/// something else altogether.
std::string SomethingToType() {
    static const std::array<std::string, 10> TEXTS{
        "ann@example.com",  "ann.example.com",    "a@b", "ZZZZZ", "12345", "Ann", "Zoë Ñ 😀", "",
        "'; DROP TABLE --", std::string(300, 'x')};
    const float roll = Random::Value();
    if (roll < 0.3f) return MailedPasscode();
    return TEXTS[Random::Range(0, static_cast<int>(TEXTS.size()))];
}

void TypeIntoAField(Session& session) {
    const base::Ref<engine::InputField> field = UiDriver::PickLiveField();
    if (!field) return;
    session.ui().TapAt(UiDriver::Locate(field->object()));
    if (Random::Value() < 0.5f) session.ui().Strike("ctrl+a");
    session.ui().Type(SomethingToType());
    if (Random::Value() < 0.6f) session.ui().Strike(Random::Value() < 0.8f ? "Enter" : "Backspace");
}

/// A chest in the world opens with a tap on it.
void TapAChest(Session& session) {
    const auto chests = engine::Scene::FindComponents<TavraSDK::TapTreasureCollect>();
    const base::Ref<engine::Camera> camera = engine::Camera::main();
    if (chests.empty() || !camera) return;
    const base::Vec3 point = camera->WorldToScreenPoint(QAL::IListExtensions::RandomItem(chests)->object().position());
    if (point.z > 0) session.ui().TapAt(base::Vec2(point));
}

/// In the order in which a phone reports it, with the clock moved either way while the game is away.
void LeaveAndReturn(Session& session) {
    constexpr float TWO_DAYS = 2 * 86400;
    session.engine().SetFocused(false);
    session.engine().SetPaused(true);
    for (int frames = Random::Range(1, 30); frames > 0; --frames) session.Step();
    base::WallClock::Advance(base::TimeSpan::FromSeconds(Random::Range(-TWO_DAYS, TWO_DAYS)));
    session.engine().SetPaused(false);
    session.engine().SetFocused(true);
}

/// How the rewards server answers for a while: mostly well, else with an error, late, with no JSON or not at all.
/// Silence is rare, as each request that meets it holds the simulated clock for the caller's whole timeout.
sandbox::EndpointBehaviour RewardsBehaviour() {
    const float roll = Random::Value();
    sandbox::EndpointBehaviour behaviour;
    behaviour.answer = roll < 0.2f    ? sandbox::ServerAnswer::Fail
                       : roll < 0.3f  ? sandbox::ServerAnswer::Garbage
                       : roll < 0.32f ? sandbox::ServerAnswer::Silent
                                      : sandbox::ServerAnswer::Succeed;
    behaviour.status = Random::Value() < 0.8f ? 500 : Random::Range(400, 404);
    behaviour.delay = Random::Value() < 0.2f ? Random::Range(0.0f, 3.0f) : 0;
    return behaviour;
}

sandbox::QueueServerState CrossPromoState() {
    using State = sandbox::QueueServerState;
    constexpr std::array UNWELL{State::Empty, State::Rejecting, State::Failing,
                                State::Down,  State::Hanging,   State::Garbled};
    return Random::Value() < 0.6f ? State::Up : UNWELL[Random::Range(0, static_cast<int>(UNWELL.size()))];
}

/// Any stand-in may fail or be slow, and some may stay silent, as the real services do on a bad network.
void UpsetTheStandIns(Session& session) {
    const auto behaviour = [](bool maySayNothing) {
        const float roll = Random::Value();
        const sandbox::Outcome outcome = roll < 0.3f                    ? sandbox::Outcome::Fail
                                         : maySayNothing && roll < 0.4f ? sandbox::Outcome::Silent
                                                                        : sandbox::Outcome::Succeed;
        return sandbox::Behaviour{.outcome = outcome, .delay = Random::Value() < 0.2f ? Random::Range(0.0f, 3.0f) : 0};
    };
    sandbox::SandboxSettings& standIns = session.standIns();
    standIns.ads.fill = Random::Value() < 0.7f;
    // A shown ad always ends: the game may wait for it.
    standIns.ads.load = behaviour(true);
    standIns.ads.show = behaviour(false);
    standIns.remoteConfig.fetch = behaviour(true);
    standIns.analytics = behaviour(true);
    standIns.advertisingId.fetch = behaviour(true);
    standIns.gameServices.manualSignIn = behaviour(true);
    standIns.gameServices.serverAccess = behaviour(true);
    standIns.social.requests = behaviour(true);
    standIns.attribution.conversion = behaviour(true);
    // The servers of the rewards programme and of cross-promotion take each change with their next request.
    standIns.rewards.all = RewardsBehaviour();
    standIns.rewards.integrity.mode = Random::Value() < 0.8f   ? sandbox::IntegrityMode::Success
                                      : Random::Value() < 0.5f ? sandbox::IntegrityMode::Error
                                                               : sandbox::IntegrityMode::Failure;
    standIns.crossPromo.queue = CrossPromoState();
    standIns.crossPromo.moreGames = CrossPromoState();
    standIns.crossPromo.hangSeconds = Random::Range(0.5f, 4.0f);
    standIns.crossPromo.show = behaviour(false);
}

/// A rewards server that says nothing holds each request for the client's whole timeout, in real time, while the
/// simulated clock waits: its silence lasts one move, and then the stand-ins change again.
bool IsRewardsServerSilent(Session& session) {
    return session.standIns().rewards.all.answer == sandbox::ServerAnswer::Silent;
}

/// Each is as likely as it is frequent here.
constexpr std::array MOVES{TapAButton,     TapAButton, TapAButton,  TapAButton,       TapAButton, TapAButton,
                           TapAButton,     TapAButton, TapAnywhere, TypeIntoAField,   Scroll,     Drag,
                           LeaveAndReturn, TapAChest,  TapAChest,   UpsetTheStandIns, Mash};

/// The places of the game that a player can reach, counted by their names in the monkey's log: the game's state, the
/// open rewards screens with the dashboard's page and the sign-in step, a break of the piggy bank, the cross-promotion
/// views and the cross-promotion scene.
class Places {
public:
    void Look() {
        std::set<std::string> now{"game " + std::string(base::EnumName(GameEvents::state))};
        for (const auto& screen : engine::Scene::FindComponents<TavraSDK::BaseUIScreen>()) {
            if (!screen->isOpen()) continue;
            const std::string name = screen->object().name();
            now.insert(name);
            const auto steps = screen->panel->Find(name == "RewardsDashboard" ? "Box/Pages" : "Box");
            if (!steps) continue;
            for (const auto& child : steps->children()) {
                if (child->activeSelf() && IsStep(name, child->name())) now.insert(name + "/" + child->name());
            }
        }
        for (const auto& breaker : engine::Scene::FindComponents<TavraSDK::UI::PiggyBankBreaker>()) {
            if (breaker->isExploding) now.insert("piggy bank broken");
        }
        for (const auto& view : engine::Scene::FindComponents<sandbox::PromoView>()) now.insert(view->object().name());
        if (engine::Scene::FindComponent<UICrossPromoDemo>()) now.insert("cross-promotion scene");
        for (const std::string& place : now) {
            if (!_shown.contains(place)) ++_reached[place];
        }
        _shown = std::move(now);
    }

    /// One line: each place with the number of times that it came up.
    std::string Report() const {
        std::string report;
        for (const auto& [place, times] : _reached)
            report += fmt::format("{}{} x{}", report.empty() ? "" : ", ", place, times);
        return report;
    }

private:
    /// The parts of a screen that stand for a step of it: the dashboard's pages and the sign-in's forms.
    static bool IsStep(std::string_view screen, std::string_view part) {
        constexpr std::array DASHBOARD{"Quests", "Earn", "Player", "Rank", "Shop"};
        constexpr std::array SIGN_IN{"Select", "Providers", "Email", "Code"};
        if (screen == "RewardsDashboard") return std::ranges::count(DASHBOARD, part) > 0;
        if (screen == "RewardsSignIn") return std::ranges::count(SIGN_IN, part) > 0;
        return false;
    }

    std::set<std::string> _shown;
    std::map<std::string, int> _reached;
};

/// The game's balances are there only in its own scene, not in the cross-promotion scene.
void ExpectSoundBalances() {
    // Also false for a balance that is no number.
    const auto isSound = [](double amount) { return amount >= 0; };
    for (const auto& [name, balance] :
         {std::pair{"money", QAL::Currency::playerMoney()}, {"gem", QAL::Currency::playerGems()}}) {
        if (balance && !isSound(balance->amount())) throw base::Error("the {} balance is {}", name, balance->amount());
    }
    const auto user = TavraSDK::API::UserDataManager::GetCurrentData<TavraSDK::User>();
    if (user && !isSound(user->balance)) throw base::Error("the KRIL balance is {}", user->balance);
}

}  // namespace

void PlayAtRandom(Session& session, double seconds) {
    const sandbox::SandboxSettings calm = session.standIns();
    Places places;
    int waysOut = 0;
    double nextWayOut = engine::Time::realtimeAsDouble() + WAY_OUT_SECONDS;
    double nextDrawing = engine::Time::realtimeAsDouble();
    for (const double end = engine::Time::realtimeAsDouble() + seconds; engine::Time::realtimeAsDouble() < end;) {
        // A player who was asked to tap as fast as they can mostly does.
        const auto move = CanBreakTheBank() && Random::Value() < 0.9f
                              ? Mash
                              : MOVES[Random::Range(0, static_cast<int>(MOVES.size()))];
        const bool wasSilent = IsRewardsServerSilent(session);
        move(session);
        session.RunFor(Random::Range(0.02f, 1.0f));
        if (wasSilent && IsRewardsServerSilent(session)) UpsetTheStandIns(session);
        places.Look();
        ExpectSoundBalances();
        if (engine::Time::realtimeAsDouble() >= nextDrawing) {
            engine::Graphics::DrawAndWait();
            nextDrawing = engine::Time::realtimeAsDouble() + DRAWING_SECONDS;
        }
        if (engine::Time::realtimeAsDouble() >= nextWayOut) {
            // No screen is a dead end: with the servers as they are, the pointer finds the way back.
            try {
                ClearTheWay(session);
            } catch (const base::Error&) {
                for (const auto& label : UiDriver::VisibleLabels()) {
                    fmt::print("monkey stuck at {}: {}\n", label->object().path(), label->plainText());
                }
                throw;
            }
            ++waysOut;
            nextWayOut = engine::Time::realtimeAsDouble() + WAY_OUT_SECONDS;
        }
    }
    session.standIns() = calm;
    fmt::print("monkey found the way back {} times and reached: {}\n", waysOut, places.Report());
}

}  // namespace playtest
