/*
 * Watches pointer drags for a sequence of screen corners and toggles a grid of test buttons when
 * it matches. Tick feeds the held pointer to TrackTouch, which turns positions into corner codes
 * and compares them with the codes that ReadSequence parsed in the first frame. OnImmediateGui
 * draws the grid while the panel is enabled and not hidden. The corner limits are in pixels, so
 * they are computed again whenever the screen turns or is resized.
 */
#include "service_layer/ads/tester_gui.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/waits.h"
#include "sdk/mediation.h"
#include "sdk/phone_system.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/tester_button.h"
#include "service_layer/ads/zevov.h"
#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/services/analytics/i_firebase_service.h"
#include "service_layer/services/remote_config/i_firebase_remote_config_service.h"

namespace Stavin::Jaxvale {
namespace {

/// In the order of `ScreenCorner`.
constexpr std::array<std::string_view, 4> CORNER_CODES{"TL", "BL", "TR", "BR"};
// The rewarded and the interstitial button both use this placement.
constexpr const char* TEST_PLACEMENT = "DefaultRewardedVideo";

struct PanelButton {
    std::string_view text;
    base::Vec2 corner;
    void (*action)();
};

void LogTestEvent() {
    if (const auto analytics = AnalyticsService()) {
        analytics->LogEvent("testEvent", {{"keyA", 1.0}, {"keyB", "val2"}, {"keyC", 15}});
    }
}

void FetchRemoteConfig() {
    if (const auto remote = RemoteConfigService()) remote->FetchRemoteConfig();
}

// Corners step by TESTER_CELL, 0.2 across and 0.1 down, so cells touch without overlapping. On a
// 1000 by 2000 screen, {0.8, 0.1} starts at pixel (800, 200) and is 200 by 200. The lambdas must
// stay without captures, or they no longer convert to the plain function pointer in PanelButton.
constexpr PanelButton BUTTONS[] = {
    {"Show Video", {0, 0}, [] { ZEVOV::ShowRewarded(TEST_PLACEMENT); }},
    {"Show Interstitial", {0.2f, 0}, [] { ZEVOV::ShowInterstitial(TEST_PLACEMENT); }},
    {"Show Banner", {0.4f, 0}, ZEVOV::ShowBanner},
    {"Hide Banner", {0.6f, 0}, ZEVOV::HideBanner},
    {"Exit Tester Mode", {0.8f, 0}, [] { TesterGUI::Instance()->HideTesterGUI(); }},
    {"Firebase Log Event", {0, 0.1f}, LogTestEvent},
    {"Firebase Fetch RemoteConfig", {0.2f, 0.1f}, FetchRemoteConfig},
    {"CRASH TEST", {0.8f, 0.1f}, TesterGUI::CrashTest},
    {"IronSource integration test", {0, 0.2f}, [] { sdk::Get<sdk::IMediation>().ValidateIntegration(); }},
    {"IronSource Testu Suite", {0, 0.3f}, [] { sdk::Get<sdk::IMediation>().LaunchTestSuite(); }},
    {"Show FPS", {0.8f, 0.3f}, [] { ZEVOV::ShowFPSCounter(0.8f, 0.75f); }},
    {"Hide FPS", {0.8f, 0.4f}, ZEVOV::HideFPSCounter},
    {"Game Center LogIn", {0, 0.4f}, ZEVOV::GameCenterLogIn},
};
constexpr base::Vec2 SOURCE_BAR_CORNER{0, 0.5f};

// Gives an empty string when either the config or the property is absent. It is read on every GUI
// pass, so a changed value shows at once.
std::string WaterfallSourceName() {
    const auto config = Tessel::Core::Config();
    const auto source = config ? config->GetProperty("CrossPromo/waterfallsSource") : nullptr;
    return source ? source->Value() : "";
}

}  // namespace

void TesterGUI::Describe(base::TypeBuilder<TesterGUI>& type) {
    type.Field("EnableGUI", &TesterGUI::EnableGUI)
        .Field("Sequence", &TesterGUI::Sequence)
        .Field("CornerSize", &TesterGUI::CornerSize);
}

// The first instance wins. A later one destroys its own scene object and returns before it can
// replace _instance or become persistent.
void TesterGUI::OnCreate() {
    if (_instance) {
        object().Destroy();
        return;
    }
    _instance = this;
    // Seeded here so that the first Tick does not take the starting orientation for a turn.
    _orientation = engine::Screen::orientation();
    object().MarkPersistent();
}

// ReadSequence runs only here, so a Sequence that is assigned later has no effect.
void TesterGUI::OnFirstFrame() {
    ReadSequence();
    CalculateScreenCorners();
    // On the desktop the size also changes without a turn of the device.
    engine::Screen::onResized.Add(this, &TesterGUI::CalculateScreenCorners);
}

// Normalises the text before splitting it. For example, "ul;dr" becomes "UL;DR;", then "TL;BR;",
// and ends as the two codes TL and BR. After either error _sequenceArray stays empty, and
// CheckSequence then never toggles the panel.
void TesterGUI::ReadSequence() {
    Sequence = ConvertSequence(base::ToUpper(CheckSemicolonAtSequenceEnd(Sequence)));
    auto codes = base::Split(Sequence, ';');
    // The closing semicolon makes the split end in an empty part, which is not a code.
    codes.pop_back();
    const auto isCorner = [](const std::string& code) { return std::ranges::count(CORNER_CODES, code) > 0; };
    const auto isMentioned = [this](std::string_view code) {
        return base::Contains(Sequence, std::string(code) + ";");
    };

    if (std::ranges::none_of(CORNER_CODES, isMentioned)) {
        base::LogError("Sequence is empty! You must enter a sequence!");
    } else if (!std::ranges::all_of(codes, isCorner)) {
        base::LogError("Sequence is invalid. Not possible to unlock screen with this sequence.");
    } else {
        _sequenceArray = std::move(codes);
    }
}

std::string TesterGUI::CheckSemicolonAtSequenceEnd(std::string sequence) {
    if (!sequence.ends_with(';')) sequence += ';';
    return sequence;
}

std::string TesterGUI::ConvertSequence(std::string sequence) {
    for (const auto& [from, to] : {std::pair{"UL", "TL"}, {"DL", "BL"}, {"DR", "BR"}, {"UR", "TR"}}) {
        sequence = base::Replace(sequence, from, to);
    }
    return sequence;
}

// With CornerSize 0.2 on a 1000 by 2000 screen, the limits are (200, 400) and (800, 1600). A
// changed CornerSize counts only from the next run of this method.
void TesterGUI::CalculateScreenCorners() {
    const base::Vec2 screen = engine::Screen::size();
    _vBottomLeft = CornerSize * screen;
    _vTopRight = (1 - CornerSize) * screen;
}

// Tick starts this when the orientation changes. The two frames give the reported screen size time
// to follow the turn; corners computed at once could use the old size.
base::Routine TesterGUI::RecalculateScreen() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    CalculateScreenCorners();
}

void TesterGUI::Tick() {
    if (!EnableGUI) return;
    // The exchange stores the current orientation while it returns the previous one, so one turn
    // starts one recalculation.
    if (std::exchange(_orientation, engine::Screen::orientation()) != engine::Screen::orientation()) {
        Start(RecalculateScreen());
    }
    // The reset must come before the tracking, so that the corner in which a press begins is the
    // first one recorded.
    if (engine::Input::wasPointerPressed()) ResetTracking();
    if (engine::Input::isPointerHeld()) TrackTouch(engine::Input::pointerPosition());
}

// Uses y to pick the top or bottom band and then x to pick the side. With limits (200, 400) and
// (800, 1600), the point (100, 1700) is TopLeft, while (100, 1000) lies between the bands and
// gives None. Points on a limit belong to the corner.
ScreenCorner TesterGUI::GetCorner(base::Vec2 position) const {
    const bool isTop = position.y >= _vTopRight.y;
    if (!isTop && position.y > _vBottomLeft.y) return ScreenCorner::None;
    if (position.x <= _vBottomLeft.x) return isTop ? ScreenCorner::TopLeft : ScreenCorner::BottomLeft;
    if (position.x >= _vTopRight.x) return isTop ? ScreenCorner::TopRight : ScreenCorner::BottomRight;
    return ScreenCorner::None;
}

void TesterGUI::TrackTouch(base::Vec2 position) {
    const ScreenCorner corner = GetCorner(position);
    // A pointer resting in a corner is recorded once, not every frame. None is remembered too, so
    // leaving a corner and coming back records it again.
    if (std::exchange(_lastCorner, corner) == corner) return;
    AddToInputSequence(corner);
    CheckSequence();
}

void TesterGUI::AddToInputSequence(ScreenCorner corner) {
    // The enum value is the index into CORNER_CODES, so the two orders must match. None lies past
    // the end of the array, where at() would throw.
    if (corner != ScreenCorner::None) _inputSequence.emplace_back(CORNER_CODES.at(static_cast<size_t>(corner)));
}

void TesterGUI::ResetTracking() {
    _inputSequence.clear();
    _lastCorner = ScreenCorner::None;
}

void TesterGUI::CheckSequence() {
    if (_sequenceArray.empty() || !CheckInputSequence()) return;
    if (_hidden) {
        ShowTesterGUI();
    } else {
        HideTesterGUI();
    }
}

// Compares the latest corners with the sequence and drops the oldest surplus ones, so a wrong
// start does not spoil a drag. With the default sequence, BL;TL;TR;BR;BL;TL loses its first BL and
// matches.
bool TesterGUI::CheckInputSequence() {
    while (_inputSequence.size() > _sequenceArray.size()) _inputSequence.erase(_inputSequence.begin());
    if (_inputSequence != _sequenceArray) return false;
    // Clearing on a match keeps the same corners from toggling the panel twice. It also forgets
    // the last corner, so a pointer still held there is recorded as the start of a new attempt.
    ResetTracking();
    return true;
}

void TesterGUI::ShowTesterGUI() {
    _hidden = false;
    Initialize();
}

void TesterGUI::Initialize() {
    const std::pair<base::Event<>*, std::string_view> logged[] = {
        {&ZEVOV::VideoSuccessEvent, "VideoSuccessEvent"},
        {&ZEVOV::VideoFailEvent, "VideoFailEvent"},
        {&ZEVOV::VideoCancelEvent, "VideoCancelEvent"},
        {&ZEVOV::VideoDisplayEvent, "VideoDisplayEvent"},
        {&ZEVOV::VideoClickEvent, "VideoClickEvent"},
        {&ZEVOV::InterstitialCloseEvent, "InterstitialCloseEvent"},
        {&ZEVOV::InterstitialDisplayEvent, "InterstitialDisplayEvent"},
        {&ZEVOV::InterstitialClickEvent, "InterstitialClickEvent"},
        {&ZEVOV::InterstitialFailEvent, "InterstitialFailEvent"},
        {&ZEVOV::BannerDisplayEvent, "BannerDisplayEvent"},
        {&ZEVOV::LoginInGCSuccessfullEvent, "LoginInGCSuccessfullEvent event"},
        {&ZEVOV::LoginInGCFailEvent, "LoginInGCFailEvent event"},
    };
    // The captured views point at string literals, so they stay valid after this local array is
    // gone.
    for (const auto& [event, line] : logged) {
        event->Add(this, [text = line] { base::LogInfo("TestZEVOV :: {}", text); });
    }
}

void TesterGUI::OnImmediateGui() {
    if (!EnableGUI || _hidden) return;
    for (const PanelButton& button : BUTTONS) {
        if (TesterButton(button.text, button.corner)) button.action();
    }
    // A button used as a full-width label: its click result is ignored.
    TesterButton(WaterfallSourceName(), SOURCE_BAR_CORNER, {1, TESTER_CELL.y});
}

// Hands an error straight to the platform's handler for uncaught exceptions; nothing is thrown
// here.
void TesterGUI::CrashTest() {
    sdk::Get<sdk::IPhoneSystem>().HandleUncaughtException(base::Error("This is a test crash, ignore."));
}

// The wait lets the current frame finish before the quit is requested.
base::Routine TesterGUI::DelayedQuit() {
    co_await engine::NextFrame();
    engine::Engine::RequestQuit();
}

base::Value TesterGUI::GetInstanceField(base::Value instance, std::string_view fieldName) {
    return instance.Field(fieldName);
}

}  // namespace Stavin::Jaxvale
