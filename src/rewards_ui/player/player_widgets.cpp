/*
 * Shows the signed-in player's name and balance and the mascot, and draws a camera's view into a
 * texture. User records reach the first three widgets through OnRefresh, which they also call
 * themselves with a record already held, so that they need not wait for the next delivery. The
 * balance makes the mascot cheer through the static PlayAnim, which acts on the avatar created
 * last. Each refresh of the avatar raises onAvatarLoaded, and the dashboard controller answers by
 * restarting its poll for incentives. The camera widget stands apart from the records: it follows
 * the screen size and hands each new texture to its listeners.
 */
#include "rewards_ui/player/player_widgets.h"

#include <cmath>

#include "base/error.h"
#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/window/screen.h"
#include "framework/timing/invoker.h"
#include "rewards/web/request_handler.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK::UI {
namespace {

/// The name of the signed-in player; none while their record is missing.
std::string KnownName() {
    const auto user = SignIn::currentUser();
    return user ? user->name : "";
}

}  // namespace

void TavraUIPlayerUI::Describe(base::TypeBuilder<TavraUIPlayerUI>& type) {
    type.Base<API::ServerDataListener<User>>()
        .Field("playerName", &TavraUIPlayerUI::playerName)
        .Field("editNameButton", &TavraUIPlayerUI::editNameButton)
        .Method("StartNameEdit", &TavraUIPlayerUI::StartNameEdit);
}

void TavraUIPlayerUI::OnFirstFrame() {
    editNameButton->onClick.Add(this, [this] { StartNameEdit(); });
    if (SignIn::isLoggedIn()) {
        if (const auto user = API::UserDataManager::GetCurrentData<User>()) OnRefresh(user);
    }
}

void TavraUIPlayerUI::OnRefresh(const base::Shared<User>& user) {
    // A missing record empties the field.
    playerName->SetTextWithoutNotify(user ? user->name : "");
}

void TavraUIPlayerUI::StartNameEdit() {
    playerName->interactable = true;
    playerName->Select();
    // Cleared first, as each click on the edit button comes through here: handlers left from
    // earlier clicks would send the same name several times. This removes every other submit
    // handler of the field too.
    playerName->onSubmit.Clear();
    playerName->onSubmit.Add(this, [this](const std::string& name) { OnEditedName(name); });
}

void TavraUIPlayerUI::OnEditedName(const std::string& name) {
    // The field is locked again before the request starts, so the next edit has to go through
    // StartNameEdit.
    playerName->interactable = false;
    playerName->Deselect();
    Start(Rename(name));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first co_await. Success shows the name that was sent, without
// waiting for a new user record.
base::Routine TavraUIPlayerUI::Rename(std::string name) {
    playerName->SetTextWithoutNotify("updating...");
    const auto answer =
        co_await WebRequests::RequestHandler::DoPatch("users/me", base::Json{{"name", name}}, RENAME_RATE_LIMIT);
    if (answer.success) {
        playerName->SetTextWithoutNotify(name);
        co_return;
    }
    playerName->SetTextWithoutNotify("failed!");
    co_await engine::Seconds(3);
    // Read after the wait, so a record that came in during those 3 seconds is the one shown.
    playerName->SetTextWithoutNotify(KnownName());
}

void TavraUIBalance::Describe(base::TypeBuilder<TavraUIBalance>& type) {
    type.Base<API::ServerDataListener<User>>().Field("balanceText", &TavraUIBalance::balanceText);
}

void TavraUIBalance::OnCreate() {
    SignIn::onFailedLogin.Add(this, [this] { OnFailedLogin(); });
    // Set before the check below, which may replace it with the prompt to log in.
    balanceText->text = "loading...";
    // Made after a failed sign-in, it shows at once what it would have shown then.
    if (SignIn::loginFailed && !SignIn::isLoggedIn()) OnFailedLogin();
    ServerDataListener<User>::OnCreate();
}

void TavraUIBalance::OnActivate() {
    if (const auto user = API::UserDataManager::GetCurrentData<User>()) OnRefresh(user);
    ServerDataListener<User>::OnActivate();
}

void TavraUIBalance::OnRefresh(const base::Shared<User>& user) {
    base::LogInfo("Got user");
    // The count runs only on an active object. A record that comes while the widget is hidden just
    // moves lastBalance on; when OnActivate then passes the same record, the count runs from that
    // number to itself, which updates the text without a cheer.
    if (object().activeInHierarchy()) Start(countBalance(lastBalance, user->balance));
    lastBalance = user->balance;
}

base::Routine TavraUIBalance::countBalance(double old, double newBalance) {
    float elapsed = 0;
    float t = 0;
    while (t < 1) {
        elapsed += engine::Time::deltaTime();
        t = elapsed / COUNT_SECONDS;
        co_await engine::EndOfFrame();
        // The last frame can carry t past 1, and the clamp keeps the count from running over its
        // target. From 100 to 400, the text stands at 250 after 0.75 s.
        const float along = std::clamp(t, 0.0f, 1.0f);
        // Within what a player can hold, so that the count never passes through infinity.
        const auto from = static_cast<float>(base::ShownAmount(old));
        const auto to = static_cast<float>(base::ShownAmount(newBalance));
        balanceText->text = base::WholeAmountText(from + (to - from) * along);
    }
    // Only the whole parts count: 10.2 to 10.9 brings no cheer, 10.9 to 11 does.
    if (std::floor(old) != std::floor(newBalance))
        TavraUIAvatar::PlayAnim(TavraUIAvatar::CharacterAnimationStates::CHEER);
    // The loop counts in single precision, which holds every whole number only up to 16,777,216,
    // so the final text comes from the record itself.
    if (Data) balanceText->text = base::WholeAmountText(Data->balance);
}

void TavraUIBalance::OnFailedLogin() { balanceText->text = "log in!"; }

void TavraUIAvatar::Describe(base::TypeBuilder<TavraUIAvatar>& type) {
    type.Base<API::ServerDataListener<User>>()
        .Field("loadingOverlay", &TavraUIAvatar::loadingOverlay)
        .Field("disconnectedOverlay", &TavraUIAvatar::disconnectedOverlay)
        .Field("incentiveAnimator", &TavraUIAvatar::incentiveAnimator)
        .Field("avatarAnimator", &TavraUIAvatar::avatarAnimator)
        .Field("tavvyAvatar", &TavraUIAvatar::tavvyAvatar)
        .Field("tavvyRenderPic", &TavraUIAvatar::tavvyRenderPic)
        .Method("ShowRenderTexture", &TavraUIAvatar::ShowRenderTexture)
        .Method("TestUpsetState", &TavraUIAvatar::TestUpsetState)
        .Method("TestCheerState", &TavraUIAvatar::TestCheerState)
        .Method("TestDanceSate", &TavraUIAvatar::TestDanceSate);
}

void TavraUIAvatar::OnCreate() {
    SignIn::onFailedLogin.Add(this, [] {});
    ServerDataListener<User>::OnCreate();
    // PlayAnim is static and finds its avatar here; until this is set it does nothing.
    instance = this;
}

void TavraUIAvatar::OnFirstFrame() {
    RefreshData(true);
    if (const auto user = API::UserDataManager::GetCurrentData<User>()) OnRefresh(user);
}

void TavraUIAvatar::OnActivate() {
    if (const auto picture = GetComponent<engine::RawImage>()) picture->object().SetActive(true);
    if (loadingOverlay) loadingOverlay->SetActive(false);
    if (const auto user = API::UserDataManager::GetCurrentData<User>()) OnRefresh(user);
    ServerDataListener<User>::OnActivate();
}

// The record's content does not matter here: its arrival alone clears the overlays and brings up
// the mascot. As this runs for each record, listeners of onAvatarLoaded must cope with being
// called repeatedly.
void TavraUIAvatar::OnRefresh(const base::Shared<User>& /*user*/) {
    if (loadingOverlay) loadingOverlay->SetActive(false);
    SetTavvyActive(true);
    if (incentiveAnimator) onAvatarLoaded.Raise(incentiveAnimator);
    if (disconnectedOverlay) disconnectedOverlay->SetActive(false);
    if (!GetComponent<engine::RawImage>()) base::LogError("could not find raw image");
}

void TavraUIAvatar::PlayAnim(CharacterAnimationStates state) {
    if (!instance || !instance->avatarAnimator) return;
    engine::Animator& animator = *instance->avatarAnimator;
    switch (state) {
        case CharacterAnimationStates::CHEER: animator.Play("Cheer"); break;
        case CharacterAnimationStates::IDLE: animator.Play("Idle"); break;
        case CharacterAnimationStates::DANCE: animator.Play("Dance"); break;
        case CharacterAnimationStates::CRY:
            animator.SetTrigger("Defeat");
            animator.Play("Defeat");
            break;
    }
}

// The model and the picture that shows it are switched together; either may be unset.
void TavraUIAvatar::SetTavvyActive(bool active) {
    if (tavvyAvatar) tavvyAvatar->SetActive(active);
    if (tavvyRenderPic) tavvyRenderPic->SetActive(active);
}

void TavraUIAvatar::ShowRenderTexture(base::Shared<engine::RenderTexture> texture) {
    // This also drops the picture's hold on the texture before, which PigRenderCanera::refresh
    // counts on.
    if (const auto picture = GetComponent<engine::RawImage>()) picture->texture = std::move(texture);
}

void TavraUIAvatar::TestUpsetState() {
    // The callback holds no pointer to this object: PlayAnim looks up the instance when the delay
    // is over.
    QAL::CInvoker::InvokeDelayed([] { PlayAnim(CharacterAnimationStates::CRY); }, 0.2f);
}
void TavraUIAvatar::TestCheerState() {
    QAL::CInvoker::InvokeDelayed([] { PlayAnim(CharacterAnimationStates::CHEER); }, 0.2f);
}
void TavraUIAvatar::TestDanceSate() {
    QAL::CInvoker::InvokeDelayed([] { PlayAnim(CharacterAnimationStates::DANCE); }, 0.2f);
}

void TavraUIDashboardAvatarController::Describe(base::TypeBuilder<TavraUIDashboardAvatarController>& type) {
    type.Field("incentiveTime", &TavraUIDashboardAvatarController::incentiveTime)
        .Field("avatar", &TavraUIDashboardAvatarController::avatar);
}

void TavraUIDashboardAvatarController::OnCreate() {
    dashboard = GetComponent<BaseUIScreen>();
    TavraUIAvatar::onAvatarLoaded.Add(this, [this](base::Ref<engine::Animator> animator) { OnAvatarLoaded(animator); });
}

void TavraUIDashboardAvatarController::OnAvatarLoaded(base::Ref<engine::Animator> animator) {
    if (!animator) return;
    aviAnimator = animator;
    // The avatar reports itself on each refresh, so the old poll has to end first, or several
    // would run side by side.
    poll.Stop();
    // The flag is false only until the first animator arrives; the exchange sets it, so later
    // reports skip the entrance.
    if (!std::exchange(firstShow, true)) aviAnimator->Play("Show");
    poll = Start(PollDashboardState());
}

base::Routine TavraUIDashboardAvatarController::PollDashboardState() {
    while (true) {
        // Checked once a second, so an incentive can start about a second late. The elapsed time
        // is kept by the dashboard and not in this routine, so a restarted poll does not begin the
        // wait anew.
        if (dashboard && aviAnimator && dashboard->timeElapsedSinceOpen() >= incentiveTime &&
            aviAnimator->CurrentState(0) != "ShowIncentive" && !dashboard->panel->activeSelf()) {
            aviAnimator->Play("ShowIncentive");
            // Moves the mark to now, so that the next incentive waits a full incentiveTime again.
            dashboard->lastOpenTime = engine::Time::time();
            onPlayingIncentive.Raise();
        }
        co_await engine::Seconds(1);
    }
}

base::Color ColorUtil::GetBestTextContrast(base::Color colour) {
    // Green weighs most: pure green gives 0.7152 and gets black text, pure red gives 0.2126 and
    // gets white. Exactly 0.5 gets black, and alpha plays no part.
    const float luminance = 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b;
    return luminance < 0.5f ? base::Color(1, 1, 1, 1) : base::Color(0, 0, 0, 1);
}

void PigRenderCanera::Describe(base::TypeBuilder<PigRenderCanera>& type) {
    type.Field("cameraTarget", &PigRenderCanera::cameraTarget)
        .Field("shownBy", &PigRenderCanera::shownBy)
        .Field("OnResolutionChanged", &PigRenderCanera::OnResolutionChanged)
        .Method("refresh", &PigRenderCanera::refresh);
}

void PigRenderCanera::Tick() {
    const base::Ref<engine::Camera> camera = cameraTarget ? cameraTarget : GetComponent<engine::Camera>();
    if (camera && shownBy) camera->setEnabled(shownBy->activeInHierarchy());
    const base::Vec2i size = engine::Screen::size();
    if (size == cachedResolution) return;
    // Stored before the call, so if refresh() throws for want of a camera, it is not tried again
    // in each frame, only at the next change of size.
    cachedResolution = size;
    refresh();
}

void PigRenderCanera::refresh() {
    const base::Ref<engine::Camera> target = cameraTarget ? cameraTarget : GetComponent<engine::Camera>();
    // Thrown before anything is made or raised, so listeners keep the texture they have.
    if (!target) throw base::Error("{} has no camera to draw into its texture", DebugName());
    const base::Vec2i size = engine::Screen::size();
    auto texture = base::MakeShared<engine::RenderTexture>(size);
    texture->setName(fmt::format("RT_AutoResoltion_{0}_{1}", size.x, size.y));
    OnResolutionChanged.Raise(texture);
    // Listeners have let go of the texture before this one, and it goes with the last reference to it.
    currentTexture = std::move(texture);
    // Until this line the camera still targets the texture before, so it comes right after the
    // swap.
    target->targetTexture = currentTexture;
}

}  // namespace TavraSDK::UI
