/*
 * Claims a found chest and leads the player on to its prizes or to the screen for an empty one.
 * Showing the first screen starts a claim routine that leaves its outcome in shared flags; the
 * button's handler reads them and checks again on a timer until the claim has answered or given
 * up. The prize screen then copies a template card for each prize and slides the row by one card
 * per press. Screens find each other through static references set in OnCreate, so a screen has to
 * be created before another can lead to it.
 */
#include "rewards_ui/treasure/treasure_screens.h"

#include "base/reflection/type_builder.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/media/image_downloader.h"
#include "rewards/media/raw_image_gif_helper.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards_ui/messages/message_strings.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/screens/later.h"

namespace TavraSDK {

void UITreasureReward::Describe(base::TypeBuilder<UITreasureReward>& type) {
    type.Field("rewardTitle", &UITreasureReward::rewardTitle).Field("icon", &UITreasureReward::icon);
}

void UITreasureReward::Refresh(const TreasureReward& item) {
    rewardTitle->text = item.displayName;
    GetRewardIcon(item);
}

void UITreasureReward::GetRewardIcon(const TreasureReward& item) {
    // The download may answer after the prize screen has destroyed this card for its next opening.
    // WhileAlive ties the callback, which uses `this`, to the card's life.
    ImageDownloader::DownloadIconImage(
        item.imageUrl,
        base::WhileAlive(this,
                         [this](const std::shared_ptr<const ImageDownloader::ImageData>& image) {
                             if (image->IsGif()) {
                                 icon->object().AddComponent<RawImageGIFHelper>()->Setup(image, 1, true);
                             } else {
                                 icon->texture = image->texture;
                             }
                         }),
        true);
}

namespace UI {
namespace {

using Presets = TavraUIMessage::PresetMessageTypes;

constexpr std::string_view POLL_ID = "TavraTreasureFound";

}  // namespace

void TavraUITreasureFound::Describe(base::TypeBuilder<TavraUITreasureFound>& type) {
    type.Base<AnimatedUIScreen>()
        .Field("getRewardsButton", &TavraUITreasureFound::getRewardsButton)
        .Method("OnClickGetRewards", &TavraUITreasureFound::OnClickGetRewards);
}

void TavraUITreasureFound::OnCreate() {
    getRewardsButton->onClick.Add(this, [this] { OnClickGetRewards(); });
    instance = this;
    // The lambda captures nothing and reads `instance` when it is called, so a call without a
    // living screen does nothing.
    Bridge::ScreenSlots::showTreasureFound = [] {
        if (instance) instance->Show(false);
    };
    AnimatedUIScreen::OnCreate();
}

void TavraUITreasureFound::OnDispose() { Bridge::ScreenSlots::showTreasureFound = nullptr; }

void TavraUITreasureFound::Show(bool instant) {
    // A check still waiting from an earlier opening would call LeadOn for this one and could hide
    // the screen without a press.
    QAL::CInvoker::CancelInvoke(POLL_ID);
    getRewardsButton->interactable = true;
    gaveUp = false;
    Start(GetRewards());
    ShowAnim();
    AnimatedUIScreen::Show(instant);
}

void TavraUITreasureFound::ShowAnim() {
    panel->SetActive(true);
    if (anim) anim->Play("Show", engine::Animator::ALL_LAYERS, 0.0f);
}

// Makes one attempt; a null answer is a failure. With a limit of 3, the first and second failures
// each schedule a new attempt a second later, and the third gives up. Each attempt clears isReady
// first, so LeadOn keeps waiting across retries.
base::Routine TavraUITreasureFound::GetRewards() {
    isReady = false;
    noRewards = false;
    lastRewards = co_await TreasureSettings::ClaimTreasureChest();
    // The answer counts first: a claim that succeeds after failures has been paid.
    if (lastRewards) {
        // The message decides whether the chest was empty, not the list: an empty list under
        // another message still leads to the prize screen.
        noRewards = lastRewards->msg == TreasureSettings::NO_PRIZES;
        isReady = true;
        retries = 0;
        // Prizes change the player's record, so it is fetched again; without prizes there is
        // nothing new to fetch.
        if (!lastRewards->prizes.empty()) API::UserDataManager::RefreshData<User>();
        co_return;
    }
    if (++retries < MAX_FAILURES) {
        Later(
            *this, [this] { Start(GetRewards()); }, RETRY_SECONDS);
        co_return;
    }
    retries = 0;
    gaveUp = true;
    // A press during the claim has disabled the button. It must work again here, since only a
    // press closes the screen after giving up.
    getRewardsButton->interactable = true;
}

void TavraUITreasureFound::OnClickGetRewards() { LeadOn(true); }

// Suppose the button is pressed at 0 s and the claim answers at 4 s: the check at 3 s finds
// nothing and schedules another, and the one at 6 s leads on. The button stays disabled meanwhile,
// so presses cannot start a second chain of checks.
void TavraUITreasureFound::LeadOn(bool pressed) {
    if (gaveUp) {
        // Only a press closes the screen: the waiting checks stop here and leave the button to the player.
        if (!pressed) return;
        Hide(true);
        TavraUIMessage::ShowMessage(Presets::ERROR,
                                    std::make_shared<ErrorString>(base::Json{
                                        {"message", "The chest could not be opened. Please try again later."}}),
                                    [] { TavraUIMessage::Close(); });
        return;
    }
    getRewardsButton->interactable = false;
    if (!isReady) {
        Later(
            *this, [this] { LeadOn(false); }, POLL_SECONDS, std::string(POLL_ID));
        return;
    }
    Hide(true);
    if (noRewards) {
        if (TavraUINoTreasure::instance) TavraUINoTreasure::instance->Show(true);
    } else if (TavraUITreasureRewards::instance && lastRewards) {
        TavraUITreasureRewards::instance->Show(*lastRewards);
    }
}

void TavraUINoTreasure::Describe(base::TypeBuilder<TavraUINoTreasure>& type) {
    type.Base<AnimatedUIScreen>()
        .Field("gotItButton", &TavraUINoTreasure::gotItButton)
        .Method("OnClickGotIt", &TavraUINoTreasure::OnClickGotIt);
}

void TavraUINoTreasure::OnCreate() {
    instance = this;
    gotItButton->onClick.Add(this, [this] { OnClickGotIt(); });
    AnimatedUIScreen::OnCreate();
}

void TavraUITreasureRewards::Describe(base::TypeBuilder<TavraUITreasureRewards>& type) {
    type.Base<BaseUIScreen>()
        .Field("templateReward", &TavraUITreasureRewards::templateReward)
        .Field("nextRewardButton", &TavraUITreasureRewards::nextRewardButton)
        .Field("nextRewardText", &TavraUITreasureRewards::nextRewardText)
        .Field("rewardContent", &TavraUITreasureRewards::rewardContent)
        .Field("rewardLayout", &TavraUITreasureRewards::rewardLayout)
        .Field("nextRewardAnimCurve", &TavraUITreasureRewards::nextRewardAnimCurve)
        .Field("nextRewardAnimTime", &TavraUITreasureRewards::nextRewardAnimTime)
        .Method("OnClickNextReward", &TavraUITreasureRewards::OnClickNextReward);
}

void TavraUITreasureRewards::OnCreate() {
    // The template serves only to be copied and must not show as a card itself.
    templateReward->object().SetActive(false);
    instance = this;
    _firstCardPosition = rewardContent->anchoredPosition();
    BaseUIScreen::OnCreate();
}

void TavraUITreasureRewards::Show(bool instant) {
    // The list is emptied before the cards are destroyed, so it never holds dead cards and
    // SetupRewards appends to an empty one.
    for (const auto& card : std::exchange(rewardItems, {})) {
        if (card) card->object().Destroy();
    }
    nextRewardButton->object().SetActive(true);
    nextRewardButton->interactable = true;
    // Each opening starts at its first card.
    rewardContent->setAnchoredPosition(_firstCardPosition);
    BaseUIScreen::Show(instant);
}

void TavraUITreasureRewards::Show(const TreasureRewardsList& rewards) {
    // This has to come first: it destroys the cards of the previous chest, and after SetupRewards
    // it would destroy the new ones.
    Show(true);
    SetupRewards(rewards);
}

void TavraUITreasureRewards::SetupRewards(const TreasureRewardsList& rewards) {
    // Ends up as the number of cards not yet passed, counting the one on show.
    rewardIndex = 0;
    for (const TreasureReward& prize : rewards.prizes) {
        const auto card = engine::Instantiate(templateReward, templateReward->object().parent());
        card->object().setLocalScale(base::Vec3(1));
        card->Refresh(prize);
        // The copy comes from a hidden template, so it is switched on, once its content is set.
        card->object().SetActive(true);
        rewardItems.push_back(card);
        ++rewardIndex;
    }
    nextRewardText->text = rewards.prizes.empty() ? "Finish!" : "Next Reward";
    // The screen is reused for each chest. Without clearing, every opening would add another
    // handler and one press would count several times.
    nextRewardButton->onClick.Clear();
    nextRewardButton->onClick.Add(this, [this] { OnClickNextReward(); });
}

// With three prizes the count starts at 3. The first press lowers it to 2, with haptics, and
// slides to the second card; the next lowers it to 1, changes the text and slides to the last
// card; the third closes the screen.
void TavraUITreasureRewards::OnClickNextReward() {
    if (rewardIndex <= 1) return Hide(false);
    if (rewardIndex-- == 2) {
        nextRewardText->text = "Finish!";
    } else if (const auto haptics = Bridge::NewHandler(&Settings::TavraSettings::hapticsHandler)) {
        haptics->PlaySuccessHaptic();
    }
    Start(ShowNextReward());
}

base::Routine TavraUITreasureRewards::ShowNextReward() {
    // A second slide begun midway would take its start from between two cards, so presses wait
    // until this one ends.
    nextRewardButton->interactable = false;
    float elapsed = 0;
    float progress = 0;
    const base::Vec2 start = rewardContent->anchoredPosition();
    const base::Vec2 offset{-CARD_PITCH, 0};
    while (progress <= 1) {
        rewardContent->setAnchoredPosition(start + offset * nextRewardAnimCurve.Evaluate(progress));
        elapsed += engine::Time::deltaTime();
        progress = elapsed / nextRewardAnimTime;
        co_await engine::EndOfFrame();
    }
    // The loop rarely draws the exact end: at 0.4 s per slide and 0.3 s per frame it draws
    // progress 0 and 0.75, then stops at 1.5. Setting the end position keeps such gaps from adding
    // up over several cards.
    rewardContent->setAnchoredPosition(start + offset);
    nextRewardButton->interactable = true;
}

}  // namespace UI
}  // namespace TavraSDK
