#include "playtest/monkey.h"

#include "base/date_time.h"
#include "base/random.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/window/screen.h"
#include "framework/util/list_extensions.h"
#include "gameplay/economy/currency.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using base::Random;
using engine::UiDriver;

base::Vec2 Anywhere() { return base::Vec2{Random::Value(), Random::Value()} * base::Vec2(engine::Screen::size()); }

void TapAButton(Session& session) {
    const auto buttons = UiDriver::LiveButtons();
    if (buttons.empty()) return;
    const base::Vec2 point = UiDriver::Locate(QAL::IListExtensions::RandomItem(buttons)->object());
    for (int taps = Random::Value() < 0.25f ? 2 : 1; taps > 0; --taps) session.ui().TapAt(point);
}

void TapAnywhere(Session& session) { session.ui().TapAt(Anywhere()); }

void Drag(Session& session) {
    const base::Vec2 from = Anywhere();
    const base::Vec2 to = Anywhere();
    session.ui().Drag(from, to, Random::Range(0.1f, 2.0f));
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
}

/// Each is as likely as it is frequent here.
constexpr std::array MOVES{TapAButton,  TapAButton, TapAButton, TapAButton,     TapAButton,      TapAButton,
                           TapAnywhere, Drag,       Drag,       LeaveAndReturn, UpsetTheStandIns};

}  // namespace

void PlayAtRandom(Session& session, double seconds) {
    const sandbox::SandboxSettings calm = session.standIns();
    for (const double end = engine::Time::realtimeAsDouble() + seconds; engine::Time::realtimeAsDouble() < end;) {
        MOVES[Random::Range(0, static_cast<int>(MOVES.size()))](session);
        session.RunFor(Random::Range(0.02f, 1.0f));
        // Also false for a balance that is no number.
        if (!(QAL::Currency::playerMoney()->amount() >= 0 && QAL::Currency::playerGems()->amount() >= 0)) {
            throw base::Error("a balance is negative");
        }
    }
    session.standIns() = calm;
}

}  // namespace playtest
