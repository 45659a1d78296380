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

void LeaveAndReturn(Session& session) {
    constexpr float TWO_DAYS = 2 * 86400;
    session.engine().SetPaused(true);
    session.Step();
    base::WallClock::Advance(base::TimeSpan::FromSeconds(Random::Range(-TWO_DAYS, TWO_DAYS)));
    session.engine().SetPaused(false);
}

void UpsetTheAds(Session& session) {
    const auto outcome = [] { return Random::Value() < 0.3f ? sandbox::Outcome::Fail : sandbox::Outcome::Succeed; };
    sandbox::AdSettings& ads = session.standIns().ads;
    ads.fill = Random::Value() < 0.7f;
    ads.load.outcome = outcome();
    ads.show.outcome = outcome();
}

/// Each is as likely as it is frequent here.
constexpr std::array MOVES{TapAButton,  TapAButton, TapAButton, TapAButton,     TapAButton, TapAButton,
                           TapAnywhere, Drag,       Drag,       LeaveAndReturn, UpsetTheAds};

}  // namespace

void PlayAtRandom(Session& session, double seconds) {
    const sandbox::AdSettings calm = session.standIns().ads;
    for (const double end = engine::Time::realtimeAsDouble() + seconds; engine::Time::realtimeAsDouble() < end;) {
        MOVES[Random::Range(0, static_cast<int>(MOVES.size()))](session);
        session.RunFor(Random::Range(0.02f, 1.0f));
        if (QAL::Currency::playerMoney()->amount() < 0 || QAL::Currency::playerGems()->amount() < 0) {
            throw base::Error("a balance is negative");
        }
    }
    session.standIns().ads = calm;
}

}  // namespace playtest
