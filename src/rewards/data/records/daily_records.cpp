/*
 * Keeps the countdowns of the daily rewards, connects claim and spin buttons to their handlers,
 * and picks analytics parameters out of answers. A countdown is a pair, the hours left and the
 * device time at which they were stored, and each text is worked out afresh from the time passed
 * since. A claim goes out as a post whose callback raises the claim handlers on success and then
 * refreshes the streak. Subscriptions work on copied state and avoid owning the handler list they
 * are stored in.
 */
#include "rewards/data/records/daily_records.h"

#include <fmt/format.h>

#include "base/text/number_text.h"
#include "engine/ui/button.h"
#include "rewards/data/user_data_manager.h"

namespace {

/// Hours from `since` on, less the time that has passed.
base::TimeSpan Remaining(base::DateTime since, double hours) {
    // Five hours stored at 10:00 leave two and a half at 12:30. The result turns negative once the
    // hours have run out, and it follows changes to the device clock.
    return since + base::TimeSpan::FromHours(hours) - base::DateTime::Now();
}

/// A number of the answer as text; empty when it has none.
std::string AnswerText(const base::Json& answer, std::string_view key) {
    const auto value = answer.find(key);
    // A missing key and a null both become empty text, so callers can list a parameter without
    // checking for it first.
    if (value == answer.end() || value->is_null()) return "";
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number()) return base::ShortestText(value->get<double>());
    return value->dump();
}

}  // namespace

// "timeLeft" is the value read from the answer, while `_timeLeft` and `lastUpdated` are set on the
// device and skipped when reading.
void DailyStreakObject::Describe(base::TypeBuilder<DailyStreakObject>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("reward", &DailyStreakObject::reward)
        .Field("timeLeft", &DailyStreakObject::timeLeft)
        .Field("day", &DailyStreakObject::day)
        .Field("totalStreaks", &DailyStreakObject::totalStreaks)
        .Field("_timeLeft", &DailyStreakObject::_timeLeft, base::NotSerialized{})
        .Field("lastUpdated", &DailyStreakObject::lastUpdated, base::NotSerialized{});
}

// Both members must change together: GetTimeString subtracts the time since `lastUpdated` from
// `_timeLeft`, so new hours with an old stamp would show too short a wait.
void DailyStreakObject::setTimeLeftCorrected(double hours) {
    _timeLeft = hours;
    lastUpdated = base::DateTime::Now();
}

// The parts are not padded: one hour, five minutes and nine seconds read "1:5:9".
std::string DailyStreakObject::GetTimeString() const {
    const base::TimeSpan left = Remaining(lastUpdated, _timeLeft);
    // Every hour to wait: a day that opens in two days waits 47 hours, not 23.
    return fmt::format("{}:{}:{}", left.days() * 24 + left.hours(), left.minutes(), left.seconds());
}

void DailyStreakData::Describe(base::TypeBuilder<DailyStreakData>& type) {
    type.Base<ServerGet>()
        .Field("list", &DailyStreakData::list)
        .Method("ClaimDailyStreak", [](DailyStreakData& streak) { streak.ClaimDailyStreak(); })
        .Method("SubscribeButton_ClaimDailyStreak", &DailyStreakData::SubscribeButton_ClaimDailyStreak);
}

// The callback captures the shared handler list instead of `this`, so it still works if the record
// is gone when the answer arrives. The return value says nothing about the outcome of the claim.
ServerDataBaseClass::Void DailyStreakData::ClaimDailyStreak() {
    TavraSDK::API::UserDataManager::Post<ClaimDailyStreak_Post>(
        nullptr,
        [claimed = _onClaimed](bool success, const base::Json&) {
            // Handlers run before the refresh is requested. The refresh also follows a failed
            // claim, which brings the streak back in line with the server.
            if (success) claimed->Raise();
            TavraSDK::API::UserDataManager::RefreshData<DailyStreakData>(0);
        },
        true);
    return Void::ReturnValue();
}

// The button holds a copy of the record, so it does not depend on this one staying alive. The copy
// shares the claim handlers, so a claim from the button still reaches them.
void DailyStreakData::SubscribeButton_ClaimDailyStreak(engine::Button& button) {
    SubscribeButtonToEvent(button, [streak = *this]() mutable { streak.ClaimDailyStreak(); });
}

// The weak pointer prevents a cycle, since a handler owning the list that stores it would keep
// that list alive for good. `list` is captured by value, so the event sees the days as they were
// at subscription.
void DailyStreakData::SubscribeToOnClaim(base::Action<DailyStreakData&> event) {
    // The handler lives in this record's own list: it raises with a copy, which shares that list.
    OnClaimed().Add([streak = std::weak_ptr(_onClaimed), list = list, event] {
        DailyStreakData record;
        record.list = list;
        if (const auto shared = streak.lock()) record._onClaimed = shared;
        // The record is local to this call; a handler that wants to keep it must copy it.
        event(record);
    });
}

void DailySpinCanSpin::Describe(base::TypeBuilder<DailySpinCanSpin>& type) {
    type.Base<ServerGet>()
        .Field("canSpin", &DailySpinCanSpin::canSpin)
        .Field("onBoarded", &DailySpinCanSpin::onBoarded)
        .Field("timeLeft", &DailySpinCanSpin::timeLeft)
        .Field("lastUpdated", &DailySpinCanSpin::lastUpdated, base::NotSerialized{})
        .Method("Get_TimeString", &DailySpinCanSpin::Get_TimeString)
        .Method("Get_CanSpin", &DailySpinCanSpin::Get_CanSpin)
        .Method("Get_CannotSpin", &DailySpinCanSpin::Get_CannotSpin)
        .Method("Get_ShouldRefresh", &DailySpinCanSpin::Get_ShouldRefresh)
        .Method("SubscribeButton_Event", &DailySpinCanSpin::SubscribeButton_Event);
}

// Stamps the time along with the hours, because Get_TimeString counts down from that moment.
void DailySpinCanSpin::setTimeLeft(double hours) {
    timeLeft = hours;
    lastUpdated = base::DateTime::Now();
}

// Each part is padded to two digits: three hours, four minutes and five seconds read "Wait For
// 03:04:05".
std::string DailySpinCanSpin::Get_TimeString() const {
    const base::TimeSpan left = Remaining(lastUpdated, timeLeft);
    return fmt::format("Wait For {:02}:{:02}:{:02}", left.hours(), left.minutes(), left.seconds());
}

void DailySpinCanSpin::SubscribeButton_Event(engine::Button& button) {
    SubscribeButtonToEvent(button, [handlers = Event] { handlers.Raise(); });
}

void DailySpinCanSpin::SubscribeEvent_Event(base::Action<DailySpinCanSpin&> event) {
    // The copy leaves out the handlers, which would otherwise hold themselves.
    DailySpinCanSpin spin = *this;
    spin.Event.Clear();
    // The event receives the copy made at subscription, so later changes to this record do not
    // show in it.
    Event.Add([spin, event]() mutable { event(spin); });
}

void DoDailySpin_Post::DailySpinReward::Describe(base::TypeBuilder<DailySpinReward>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("reward", &DailySpinReward::reward)
        .Field("newUserBalance", &DailySpinReward::newUserBalance);
}

std::optional<sdk::EventParameters> DoDailySpin_Post::GetServerResponseEventData(bool success,
                                                                                 const base::Json& answer) const {
    // A failed spin yields no parameters. A successful one yields both keys, with empty text for a
    // value the answer lacks.
    if (!success) return std::nullopt;
    return sdk::EventParameters{{"reward", AnswerText(answer, "reward")},
                                {"newUserBalance", AnswerText(answer, "newUserBalance")}};
}

void DailySpinDetails::Describe(base::TypeBuilder<DailySpinDetails>& type) {
    type.Base<ServerData>()
        .Field("dailyCount", &DailySpinDetails::dailyCount)
        .Field("lastSpin", &DailySpinDetails::lastSpin)
        .Field("totalSpinCount", &DailySpinDetails::totalSpinCount);
}

base::Json ClaimLootRV_Post::GetRequestBody() { return {{"type", "lootRv"}}; }

// The success flag is ignored, so a failed claim also yields both parameters, filled from whatever
// its answer holds. The reward's type is read from the key "name".
std::optional<sdk::EventParameters> ClaimLootRV_Post::GetServerResponseEventData(bool, const base::Json& answer) const {
    return sdk::EventParameters{{"rewardType", AnswerText(answer, "name")},
                                {"rewardAmount", AnswerText(answer, "rewardAmount")}};
}
