/*
 * Runs the Discord mission screen from opening to copied code. Each opening starts getEventData,
 * which waits for the day check and then for the missions, and hands them to ShowMissions to pick
 * one of three layouts. For a claimable mission, GetCode asks for the code, and _hasCode lets the
 * copy button work once it is there. The static wentToDiscord flag ties the sign-in button to the
 * next return to the game.
 */
#include "rewards_ui/discord/discord_screen.h"

#include <algorithm>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "device/clipboard.h"
#include "device/links.h"
#include "device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/tavra_sdk.h"
#include "rewards/web/request_handler.h"
#include "rewards_ui/screens/later.h"

namespace TavraSDK::UI {
namespace {

using WebRequests::RequestHandler;
using WebRequests::WebResponse;

}  // namespace

void ScreenDiscordSignIn::Describe(base::TypeBuilder<ScreenDiscordSignIn>& type) {
    type.Base<AnimatedUIScreen>()
        .Field("Verifybutton", &ScreenDiscordSignIn::Verifybutton)
        .Field("copybutton", &ScreenDiscordSignIn::copybutton)
        .Field("progressSlider", &ScreenDiscordSignIn::progressSlider)
        .Field("inProgressSetup", &ScreenDiscordSignIn::inProgressSetup)
        .Field("redeemSetup", &ScreenDiscordSignIn::redeemSetup)
        .Field("claimedSetup", &ScreenDiscordSignIn::claimedSetup)
        .Field("flameSetup", &ScreenDiscordSignIn::flameSetup)
        .Field("loadingSetup", &ScreenDiscordSignIn::loadingSetup)
        .Field("codeSetup", &ScreenDiscordSignIn::codeSetup)
        .Field("codeLockedSetup", &ScreenDiscordSignIn::codeLockedSetup)
        .Field("codeUnLockedSetup", &ScreenDiscordSignIn::codeUnLockedSetup)
        .Field("codeText", &ScreenDiscordSignIn::codeText)
        .Field("maxTimeText", &ScreenDiscordSignIn::maxTimeText)
        .Field("copyText", &ScreenDiscordSignIn::copyText)
        .Field("descriptionText", &ScreenDiscordSignIn::descriptionText)
        .Field("inviteUrl", &ScreenDiscordSignIn::inviteUrl)
        .Method("OnClickSignIn", &ScreenDiscordSignIn::OnClickSignIn)
        .Method("OnClickCopy", &ScreenDiscordSignIn::OnClickCopy);
}

// The bridge's slots hold functions that capture no object; the showing check goes through
// `instance`, so it answers false when that reference is empty.
void ScreenDiscordSignIn::OnCreate() {
    instance = this;
    Verifybutton->onClick.Add(this, [this] { OnClickSignIn(); });
    copybutton->onClick.Add(this, [this] { OnClickCopy(); });
    Bridge::ScreenSlots::discordRefreshNewDay = [] { return RefreshNewDay(); };
    Bridge::ScreenSlots::isDiscordPanelShowing = [] { return instance && instance->isOpen(); };
    AnimatedUIScreen::OnCreate();
}

void ScreenDiscordSignIn::OnDispose() {
    Bridge::ScreenSlots::discordRefreshNewDay = nullptr;
    Bridge::ScreenSlots::isDiscordPanelShowing = nullptr;
}

void ScreenDiscordSignIn::Show(bool /*instant*/) {
    Start(getEventData());
    AnimatedUIScreen::Show(false);
}

std::string ScreenDiscordSignIn::lastResetTimeString() { return device::Preferences::GetString(LAST_RESET_KEY, ""); }

void ScreenDiscordSignIn::setLastResetTimeString(const std::string& text) {
    device::Preferences::SetString(LAST_RESET_KEY, text);
}

// The stored reset time marks the last day seen. When the server's lastReset differs, both
// counters go to zero and the new value is stored, so a later check with the same text leaves them
// alone. A failed request changes nothing, yet the future still completes, because getEventData
// waits on it behind the loading panel.
base::Future<bool> ScreenDiscordSignIn::RefreshNewDay() {
    base::Future<bool> done;
    RequestHandler::DoGet("discord/shouldStartNewDay", NEW_DAY_RATE_LIMIT, false, true)
        .Then(nullptr, [done](const WebResponse& answer) {
            // find is called only on an object; for any other answer the iterator equals end() and
            // the check below fails.
            const auto reset = answer.response.is_object() ? answer.response.find("lastReset") : answer.response.end();
            if (answer.success && reset != answer.response.end() && !reset->is_null()) {
                // A value that is not text never equals the stored text.
                if (!reset->is_string() || reset->get<std::string>() != lastResetTimeString()) {
                    TavraSDK::setGameTimerDiscordDaily(0);
                    TavraSDK::setGameTimerDiscordDailyTimer(0);
                    setLastResetTimeString(base::PlainText(*reset));
                }
            }
            done.Complete(true);
        });
    return done;
}

base::Routine ScreenDiscordSignIn::getEventData() {
    // codeSetup and flameSetup are not in this loop; every branch of ShowMissions sets them
    // itself.
    for (const auto& panel : {inProgressSetup, redeemSetup, codeLockedSetup, codeUnLockedSetup, claimedSetup}) {
        panel->SetActive(false);
    }
    loadingSetup->SetActive(true);
    // The day check has to finish before the missions are shown: ShowMissions reads the daily
    // counter, which could still hold the previous day's play time.
    co_await RefreshNewDay();
    const std::optional<std::vector<EventData>> missions = co_await EventData::GetDiscordEvents();
    loadingSetup->SetActive(false);
    // No answer and an empty list end alike, with the message; ShowMissions reads the first
    // mission and must not get an empty list.
    if (!missions || missions->empty()) {
        inProgressSetup->SetActive(true);
        descriptionText->text = "an error occured, please try again shortly";
        co_return;
    }
    ShowMissions(*missions);
}

// Needs at least one mission. The first one sets the goal in minutes, while the counter is
// compared in seconds: a goal of 10 with 300 counted gives 300 / 600, a half-full slider.
void ScreenDiscordSignIn::ShowMissions(const std::vector<EventData>& missions) {
    const int goal = missions.front().parameters.playTime;
    descriptionText->text = base::Format("Play for <color=#FF7020>{0} Minutes </color>& earn \n Tavvy Flames", goal);
    // A goal of no minutes is reached at once.
    progressSlider->setValue(goal > 0 ? static_cast<float>(TavraSDK::gameTimerDiscordDaily()) / (goal * 60.0f) : 1);
    maxTimeText->text = fmt::format("{}", goal);
    // One unclaimed, claimable mission is enough for the code layout, even when another is already
    // claimed; the claimed layout needs a claimed mission and no claimable one.
    const bool claimable = std::ranges::any_of(missions, [](const EventData& m) { return m.canClaim && !m.claimed; });
    if (claimable) {
        for (const auto& panel : {redeemSetup, codeUnLockedSetup, codeSetup, flameSetup}) panel->SetActive(true);
        // Cleared for each new load, since the copy button would otherwise copy the loading text
        // that the label now gets.
        _hasCode = false;
        codeText->text = std::string(LOADING);
        GetCode();
    } else if (std::ranges::any_of(missions, &EventData::claimed)) {
        claimedSetup->SetActive(true);
        codeSetup->SetActive(false);
        flameSetup->SetActive(false);
    } else {
        for (const auto& panel : {codeSetup, flameSetup, inProgressSetup, codeLockedSetup}) panel->SetActive(true);
        base::LogInfo("Got data: {}", missions.size());
    }
}

// A failed request, an absent code and a null code are treated alike: the label keeps its loading
// text and the request is made again after CODE_RETRY_SECONDS.
void ScreenDiscordSignIn::GetCode() {
    base::Json body = base::Json::object();
    body["gameId"] = Settings::TavraSettings::_GameID();
    RequestHandler::DoPost("discord/code", body, CODE_RATE_LIMIT).Then(this, [this](const WebResponse& answer) {
        const auto code = answer.response.find("code");
        if (answer.success && code != answer.response.end() && !code->is_null()) {
            // The code is worth a prize: it goes on the label and nowhere else.
            codeText->text = base::PlainText(*code);
            _hasCode = true;
            return;
        }
        Later(
            *this, [this] { GetCode(); }, CODE_RETRY_SECONDS);
    });
}

void ScreenDiscordSignIn::OnClickCopy() {
    if (!_hasCode) return;
    device::Clipboard::setText(codeText->text);
    copyText->text = "COPIED";
}

void ScreenDiscordSignIn::OnClickSignIn() {
    wentToDiscord = true;
    device::Links::Open(inviteUrl);
}

void ScreenDiscordSignIn::OnFocusChanged(bool focused) {
    if (focused) CameBack();
}

void ScreenDiscordSignIn::OnPauseChanged(bool paused) {
    if (!paused) CameBack();
}

// Focus and unpause can both report the same return; the exchange clears the flag on the first, so
// the screen reopens once. Returns that did not start at the sign-in button do nothing.
void ScreenDiscordSignIn::CameBack() {
    if (!std::exchange(wentToDiscord, false)) return;
    Show(false);
}

void UIDiscordTaskItem::Describe(base::TypeBuilder<UIDiscordTaskItem>& type) {
    type.Field("description", &UIDiscordTaskItem::description)
        .Field("flameReward", &UIDiscordTaskItem::flameReward)
        .Field("claimButton", &UIDiscordTaskItem::claimButton)
        .Field("canClaimSetup", &UIDiscordTaskItem::canClaimSetup)
        .Field("cannotClaimSetup", &UIDiscordTaskItem::cannotClaimSetup);
}

// The row claims nothing itself: it passes the click on to the listeners of onClickClaim.
void UIDiscordTaskItem::OnCreate() {
    if (claimButton) claimButton->onClick.Add(this, [this] { onClickClaim.Raise(); });
}

void UIDiscordTaskItem::Refresh(const EventData& mission) {
    description->text = mission.description;
    for (const auto& label : flameReward) {
        if (label) label->text = base::ShortestText(mission.categoryParameters.flames);
    }
    canClaimSetup->SetActive(mission.canClaim);
    cannotClaimSetup->SetActive(!mission.canClaim);
}

}  // namespace TavraSDK::UI
