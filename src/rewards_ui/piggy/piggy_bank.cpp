/*
 * Shows how full the piggy bank is, lets the player break it, and presents the prizes card by
 * card. The progress widget and the fill picture both turn the bank's record into a fraction with
 * `PiggyFilledFraction`. On the screen, `Show` resets everything, the start button arms the
 * breaker, and the breaker's ready event posts the claim. A successful answer sets off the
 * explosion and builds the cards; the exploded event then reveals them, and the next button slides
 * through them. `_ready` and `_exploded` hold the breaker subscriptions and must be released
 * before new ones are taken.
 */
#include "rewards_ui/piggy/piggy_bank.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "device/preferences.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/data/record_reading.h"
#include "rewards/media/raw_image_gif_helper.h"
#include "rewards/settings/in_game_currency_settings.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/piggy/piggy_bank_breaker.h"
#include "rewards_ui/screens/later.h"
#include "rewards_ui/screens/optional_parts.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK::UI {
namespace {

using Presets = TavraUIMessage::PresetMessageTypes;

/// The furthest ahead that the reminder is put, in hours: ten years.
constexpr double REMINDER_HOURS_AT_MOST = 10 * 365 * 24;

/// Width in pixels at which a drawn icon becomes a card's picture.
constexpr int ICON_PIXELS = 256;

/// A sprite as a texture for a raw image: its own, or its drawing rasterised.
base::Shared<engine::Texture> TextureOf(const engine::Sprite& sprite) {
    // A sprite without a texture is drawn into a new one on each call, so the result is worth
    // keeping rather than asking for again.
    if (sprite.texture()) return sprite.texture();
    return base::MakeShared<engine::Texture>(sprite.Rasterise(ICON_PIXELS));
}

/// The sign-in invitation, whose button opens the sign-in screen.
void InviteToSignIn() {
    TavraUIMessage::ShowMessage(Presets::PLAY_GAMES_LOGIN, std::make_shared<PlayGamesLoginString>(),
                                [] { Auth::PlayerAPI::ShowUserAuth(); });
}

}  // namespace

double PiggyFilledFraction(const PiggyBankGet& bank) {
    const auto settings = API::UserDataManager::GetCurrentData<PublicSettingsData>();
    // Missing settings and a total of 0 both fall back to the default, which also avoids a
    // division by zero. With a total of 60 minutes and 15 left, the result is 0.75. It is not
    // clamped: more time left than the total gives a negative value.
    const double total = settings && settings->minTotalPlayTime != 0 ? settings->minTotalPlayTime
                                                                     : PiggyBankProgress::DEFAULT_TOTAL_MINUTES;
    return (total - bank.playTimeLeft) / total;
}

// The progress widget.

void PiggyBankProgress::Describe(base::TypeBuilder<PiggyBankProgress>& type) {
    type.Base<API::ServerDataListener<PiggyBankGet>>()
        .Field("slider", &PiggyBankProgress::slider)
        .Field("sliderText", &PiggyBankProgress::sliderText)
        .Field("breakButton", &PiggyBankProgress::breakButton)
        .Field("signInButton", &PiggyBankProgress::signInButton)
        .Method("OnClickBreak", &PiggyBankProgress::OnClickBreak);
}

void PiggyBankProgress::OnCreate() {
    ServerDataListener<PiggyBankGet>::OnCreate();
    // Whether the player has a full account, and how long a filling takes, come in records of their own, which may
    // arrive after the bank's.
    API::UserDataManager::ListenForData<User>(this, [this](bool, const base::Shared<User>&) { Refresh(); });
    API::UserDataManager::ListenForData<PublicSettingsData>(
        this, [this](bool, const base::Shared<PublicSettingsData>&) { Refresh(); });
}

void PiggyBankProgress::OnActivate() {
    ServerDataListener<PiggyBankGet>::OnActivate();
    // Both records are asked for, because the fraction depends on the play time left in one and on
    // the total in the other.
    API::UserDataManager::RefreshData<PiggyBankGet>(0);
    API::UserDataManager::RefreshData<PublicSettingsData>(0);
}

void PiggyBankProgress::OnRefresh(const base::Shared<PiggyBankGet>& bank) {
    // The account is checked before the bank, so the invitation appears even when no bank record
    // has arrived. It takes the place of both the slider and the break button.
    if (!SignIn::hasTavraID()) {
        SetActive(signInButton, true);
        SetActive(slider, false);
        SetActive(breakButton, false);
        signInButton->onClick.Clear();
        signInButton->onClick.Add(this, [] { InviteToSignIn(); });
        return;
    }
    SetActive(signInButton, false);
    if (!bank) return;
    SetActive(slider, !bank->canClaim);
    SetActive(breakButton, bank->canClaim);
    // This method runs again with each refresh. Without the clearing, handlers would pile up and
    // one tap would run `OnClickBreak` several times.
    breakButton->onClick.Clear();
    breakButton->onClick.Add(this, [this] { OnClickBreak(); });
    base::LogInfo("play time left: {0}", base::ShortestText(bank->playTimeLeft));
    slider->setValue(static_cast<float>(PiggyFilledFraction(*bank)));
    sliderText->text =
        bank->canClaim || bank->canClaimAfter <= 0
            ? base::Format("Play for {0} more minutes to break", base::WholeAmountText(bank->playTimeLeft))
            : "Come back in " + base::FixedText(bank->canClaimAfter, 2) + " hours to break again";
}

void PiggyBankProgress::OnClickBreak() {
    // `Data` may still be empty, and the claim state is read again here rather than taken from the
    // button being visible.
    if (!Data || !Data->canClaim) return;
    // A full account is demanded only when `isAppCheckLogin` is true; otherwise the bank opens
    // straight away.
    if (!Auth::PlayerAPI::isAppCheckLogin() || SignIn::hasTavraID()) {
        // Hidden at once against a second tap. The next bank record decides in `OnRefresh` whether
        // it returns.
        SetActive(breakButton, false);
        API::UserDataManager::RefreshData<PiggyBankGet>(0);
        if (TavraUIPiggyBank::instance) TavraUIPiggyBank::instance->Show(true);
        return;
    }
    InviteToSignIn();
}

// The fill picture.

void UIPiggyFill::Describe(base::TypeBuilder<UIPiggyFill>& type) {
    type.Base<API::DataListener<PiggyBankGet>>()
        .Field("fill", &UIPiggyFill::fill)
        .Method("OnRefresh",
                [](UIPiggyFill& picture, base::Shared<PiggyBankGet> bank) { picture.Refresh(std::move(bank)); });
}

float UIPiggyFill::lastValue() { return device::Preferences::GetFloat(LAST_VALUE_KEY, 0); }

void UIPiggyFill::OnRefresh(const base::Shared<PiggyBankGet>& bank) {
    // Two fillings at once would both write `fillAmount`. The new one starts from the saved value,
    // which is written only at the end of a filling: if 0.2 is saved and a run is stopped at 0.5,
    // the next begins at 0.2 again. `bank` must not be null here.
    _filling.Stop();
    _filling = Start(Fill(static_cast<float>(PiggyFilledFraction(*bank))));
}

base::Routine UIPiggyFill::Fill(float target) {
    const float from = lastValue();
    float elapsed = 0;
    while (true) {
        const float t = elapsed / FILL_SECONDS;
        // A straight-line blend: from 0.2 to 0.6, half the time gives 0.4. The clamp keeps a long
        // last frame from overshooting, and the amount is set before the loop is left, so the end
        // value is reached.
        fill->fillAmount = from + std::clamp(t, 0.0f, 1.0f) * (target - from);
        if (t >= 1) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    co_await engine::NextFrame();
    fill->fillAmount = target;
    // Kept in the preferences, so the next filling, even after a restart, moves on from what the
    // player last saw completed.
    device::Preferences::SetFloat(LAST_VALUE_KEY, target);
}

// A reward card.

void UIPiggyReward::Describe(base::TypeBuilder<UIPiggyReward>& type) {
    type.Field("rewardTitle", &UIPiggyReward::rewardTitle)
        .Field("icon", &UIPiggyReward::icon)
        .Field("rewardDescription", &UIPiggyReward::rewardDescription)
        .Field("KRILGem", &UIPiggyReward::KRILGem);
}

void UIPiggyReward::SetupKRIL(double amount) {
    rewardTitle->text = "KRIL";
    if (KRILGem) icon->texture = TextureOf(*KRILGem);
    rewardDescription->text = base::Format("{0} KRIL", base::WholeAmountText(amount));
}

void UIPiggyReward::Refresh(const PiggyBankRewardItem& item) {
    // The item's type picks the layout, and a type not known here still gets a card with general
    // wording.
    if (item.type == "inGameCurrency") {
        const auto currency = Settings::TavraSettings::currencySettings();
        // Without settings there is no name or icon to show. The card falls back to general text,
        // and the remaining rewards are still set up.
        if (!currency) {
            base::LogError("The piggy bank won an in-game reward, but the game has no in-game currency settings");
            rewardTitle->text = rewardDescription->text = "reward!";
            return;
        }
        rewardTitle->text = currency->currencyPluralName;
        if (currency->currencyIcon) icon->texture = TextureOf(*currency->currencyIcon);
        // The result of this call is dropped, and the amount shown is read from `currency`
        // afterwards; keep the two in this order.
        currency->getInGameCurrencyReward();
        rewardDescription->text = base::Format("{0} {1}", base::ShortestText(currency->getLastGameCurrencyReward()),
                                               currency->currencyPluralName);
    } else if (item.type == "avatar") {
        rewardTitle->text = "avatar";
        ShowPicture(item.attributes.avatar.imageUrl);
        rewardDescription->text = "You won the " + item.attributes.avatar.name + " avatar!";
    } else if (item.type == "giftCard") {
        rewardTitle->text = "gift card discount";
        ShowPicture(item.attributes.giftCard.imageUrl);
        // The percentage is printed as it comes: 15 reads as a 15% discount, so it is not a
        // fraction of 1.
        rewardDescription->text =
            base::Format("gift card {0}% discount", base::ShortestText(item.attributes.percentage));
    } else {
        rewardTitle->text = "reward!";
        rewardDescription->text = "reward!";
    }
}

void UIPiggyReward::ShowPicture(const std::string& url) {
    ImageDownloader::DownloadIconImage(
        url,
        [card = base::Ref<UIPiggyReward>(this)](const std::shared_ptr<const ImageDownloader::ImageData>& image) {
            if (!card || !card->icon) return;
            RawImageExtensionMethods::DisplayImageData(*card->icon, image, 1, true);
        },
        true);
}

// The screen.

void TavraUIPiggyBank::Describe(base::TypeBuilder<TavraUIPiggyBank>& type) {
    type.Base<AnimatedUIScreen>()
        .Field("title", &TavraUIPiggyBank::title)
        .Field("breaker", &TavraUIPiggyBank::breaker)
        .Field("startButton", &TavraUIPiggyBank::startButton)
        .Field("nextRewardButton", &TavraUIPiggyBank::nextRewardButton)
        .Field("nextRewardText", &TavraUIPiggyBank::nextRewardText)
        .Field("rewardTemplate", &TavraUIPiggyBank::rewardTemplate)
        .Field("animCurve", &TavraUIPiggyBank::animCurve)
        .Field("animTime", &TavraUIPiggyBank::animTime)
        .Field("nextRewardAnimCurve", &TavraUIPiggyBank::nextRewardAnimCurve)
        .Field("nextRewardAnimTime", &TavraUIPiggyBank::nextRewardAnimTime)
        .Field("rewardLayout", &TavraUIPiggyBank::rewardLayout)
        .Field("rewardContent", &TavraUIPiggyBank::rewardContent)
        .Field("pigPicture", &TavraUIPiggyBank::pigPicture)
        .Method("ShowRenderTexture", &TavraUIPiggyBank::ShowRenderTexture)
        .Method("OnClickStart", &TavraUIPiggyBank::OnClickStart)
        .Method("OnClickNextReward", &TavraUIPiggyBank::OnClickNextReward);
}

void TavraUIPiggyBank::OnCreate() {
    // `Reveal` and `Slide` divide by these times, so a value of 0 or less is refused at creation.
    if (animTime <= 0 || nextRewardAnimTime <= 0) throw base::Error("The piggy bank's animation times must be above 0");
    instance = this;
    if (rewardTemplate) rewardTemplate->object().SetActive(false);
    // Sliding moves the content, so its starting place is remembered here for `Show` to restore.
    if (rewardContent) _firstPosition = rewardContent->anchoredPosition();
    AnimatedUIScreen::OnCreate();
}

void TavraUIPiggyBank::ShowRenderTexture(base::Shared<engine::RenderTexture> texture) {
    if (pigPicture) pigPicture->texture = std::move(texture);
}

void TavraUIPiggyBank::OnDispose() { Unsubscribe(); }

void TavraUIPiggyBank::Unsubscribe() {
    if (!breaker) return;
    // The exchange leaves `None` behind, so a handle already given up is not removed a second time
    // when disposal, a new start or a failed claim comes through here.
    breaker->onReady.Remove(std::exchange(_ready, base::Subscription::None));
    breaker->onExploded.Remove(std::exchange(_exploded, base::Subscription::None));
}

void TavraUIPiggyBank::Show(bool instant) {
    // The list is emptied as its old cards are destroyed, so a new round begins with no leftovers.
    // The content also goes back to its first position, since the last round may have ended
    // several cards to the left.
    for (const auto& card : std::exchange(rewardItems, {})) {
        if (card) card->object().Destroy();
    }
    if (rewardContent) rewardContent->setAnchoredPosition(_firstPosition);
    title->text = INSTRUCTION;
    SetActive(nextRewardButton, false);
    SetActive(startButton, true);
    startButton->onClick.Clear();
    startButton->onClick.Add(this, [this] { OnClickStart(); });
    AnimatedUIScreen::Show(instant);
}

void TavraUIPiggyBank::OnClickStart() {
    SetActive(startButton, false);
    title->text = "TAP TAP TAP!";
    // A breaker that broke before counts again from nothing.
    Unsubscribe();
    breaker->ResetBreaker();
    breaker->canBreak = true;
    _ready = breaker->onReady.Add(this, [this] { OnPiggyBankReady(); });
    _exploded = breaker->onExploded.Add(this, [this] { OnExploded(); });
}

void TavraUIPiggyBank::OnPiggyBankReady() {
    // Removed first, so one broken bank posts one claim. `_exploded` stays subscribed, because the
    // explosion comes only after the server has accepted.
    breaker->onReady.Remove(std::exchange(_ready, base::Subscription::None));
    const base::Ref<TavraUIPiggyBank> screen(this);
    API::UserDataManager::Post<ClaimPiggyBank>(
        nullptr,
        [screen](bool success, const base::Json& answer) {
            // The answer may come after the screen is gone; then nothing is left to update.
            if (!screen) return;
            if (!success) return screen->FailClaim(answer);
            const auto reward = API::ReadRecord<PiggyBankReward>(answer);
            // `Reveal` begins with a wait, which leaves room for `SetupRewards` to build the cards
            // out of sight, in a layout scaled to 0.
            screen->breaker->DoExplosion();
            screen->SetupRewards(*reward);
            screen->title->text = "";

            sdk::EventParameters data{{"krils_reward", reward->krils}};
            for (size_t i = 0; i < reward->items.size(); ++i) {
                // The keys count from 1: two items are reported as `got_reward_1` and
                // `got_reward_2`. The currency amount has its own key.
                data[base::Format("got_reward_{0}", i + 1)] = reward->items[i].type;
            }
            Bridge::TrackEvent("Claimed_piggy_bank", data, false);
            screen->QueueReminder(0);
        },
        true);
}

void TavraUIPiggyBank::FailClaim(const base::Json& answer) {
    // The break can be tried again from the dashboard, whose button comes back with the bank's next fetch, once the
    // rate limit allows it.
    Hide(true);
    // At this point the exploded handler is still attached, as only the ready one was released
    // when the claim was posted.
    Unsubscribe();
    breaker->ResetBreaker();
    API::UserDataManager::RefreshData<PiggyBankGet>(REFRESH_RETRY_SECONDS);
    TavraUIMessage::ShowMessage(Presets::ERROR, std::make_shared<ErrorString>(answer), [] { TavraUIMessage::Close(); });
}

void TavraUIPiggyBank::QueueReminder(int attempt) {
    const base::Ref<TavraUIPiggyBank> screen(this);
    API::UserDataManager::RefreshData<PiggyBankGet>(
        0, [screen, attempt](bool success, const base::Shared<PiggyBankGet>& bank) {
            if (!success || !bank) {
                // The bank was fetched moments ago, and its rate limit refuses another fetch so soon.
                if (attempt == 0 && screen) {
                    Later(
                        *screen, [screen] { screen->QueueReminder(1); }, REFRESH_RETRY_SECONDS);
                }
                return;
            }
            const auto notifications = Bridge::NewHandler(&Settings::TavraSettings::notificationsManager);
            if (!notifications) return base::LogWarning("No notifications handler takes the piggy bank's reminder");
            // Bounded, as what the server says need not fit in a whole number of hours.
            const double after =
                std::clamp(base::ShownAmount(bank->canClaimAfter), -REMINDER_HOURS_AT_MOST, REMINDER_HOURS_AT_MOST);
            // Rounding down keeps the minutes from 0 to 59, also below zero: 2.75 gives 2 hours
            // and 45 minutes, and -0.5 gives -1 hour and 30 minutes, which still add up to -0.5.
            const int hours = static_cast<int>(std::floor(after));
            const int minutes = static_cast<int>(std::floor((after - hours) * 60));
            notifications->QueueNotification(base::TimeSpan::FromHours(hours) + base::TimeSpan::FromMinutes(minutes),
                                             "Piggy bank reset", "Start playing for big rewards now!",
                                             std::string(REMINDER_ID));
        });
}

base::Ref<UIPiggyReward> TavraUIPiggyBank::NewCard() {
    // The copy goes under the template's own parent, so it joins the same layout. It is filled
    // first and switched on by `AddCard`.
    const auto card = engine::Instantiate(rewardTemplate, rewardTemplate->object().parent());
    card->object().setLocalScale(base::Vec3(1));
    return card;
}

void TavraUIPiggyBank::AddCard(const base::Ref<UIPiggyReward>& card) {
    card->object().SetActive(true);
    rewardItems.push_back(card);
    // Counts the cards still to be gone through, including the one in view; `OnClickNextReward`
    // counts it down again.
    ++rewardIndex;
}

void TavraUIPiggyBank::SetupRewards(const PiggyBankReward& reward) {
    rewardLayout->setLocalScale(base::Vec3(0));
    rewardIndex = 0;
    // The currency card always comes first, so two items make three cards and leave `rewardIndex`
    // at 3. With no items it is also the last card, hence the different button text.
    const auto currency = NewCard();
    currency->SetupKRIL(reward.krils);
    AddCard(currency);
    for (const PiggyBankRewardItem& item : reward.items) {
        const auto card = NewCard();
        card->Refresh(item);
        AddCard(card);
    }
    nextRewardText->text = reward.items.empty() ? "Finish!" : "Next Reward";
    nextRewardButton->onClick.Clear();
    nextRewardButton->onClick.Add(this, [this] { OnClickNextReward(); });
}

void TavraUIPiggyBank::OnExploded() {
    Start(Reveal());
    breaker->onExploded.Remove(std::exchange(_exploded, base::Subscription::None));
}

base::Routine TavraUIPiggyBank::Reveal() {
    co_await engine::Seconds(REVEAL_WAIT_SECONDS);
    if (const auto haptics = Bridge::NewHandler(&Settings::TavraSettings::hapticsHandler)) haptics->PlaySuccessHaptic();
    SetActive(nextRewardButton, true);
    // Visible but locked while the cards grow, so a tap cannot start a slide or close the screen
    // halfway through the reveal.
    nextRewardButton->interactable = false;
    title->text = "Your Rewards!";
    float elapsed = 0;
    for (float t = 0; t <= 1; t = elapsed / animTime) {
        rewardLayout->setLocalScale(base::Vec3(animCurve.Evaluate(t)));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop can end before the curve's end is drawn. With `animTime` at 0.5 and frames of 0.2
    // s, `t` takes 0, 0.4 and 0.8, and 1.2 ends it; this line sets the full size.
    rewardLayout->setLocalScale(base::Vec3(1));
    nextRewardButton->interactable = true;
}

void TavraUIPiggyBank::OnClickNextReward() {
    if (rewardIndex == 1) {
        Hide(false);
        return;
    }
    // The test uses the count before it is lowered. With three cards, the first tap goes from 3 to
    // 2, the second from 2 to 1 and changes the text, and the third finds 1 and closes the screen.
    if (rewardIndex-- == 2) nextRewardText->text = "Finish!";
    Start(Slide());
}

base::Routine TavraUIPiggyBank::Slide() {
    // Locked during the slide: a second one started midway would take a half-moved position as its
    // starting point, and the cards would stop off their places.
    nextRewardButton->interactable = false;
    const base::Vec2 kept = rewardContent->anchoredPosition();
    const base::Vec2 step(-CARD_PITCH, 0);
    float elapsed = 0;
    for (float t = 0; t <= 1; t = elapsed / nextRewardAnimTime) {
        rewardContent->setAnchoredPosition(kept + step * nextRewardAnimCurve.Evaluate(t));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // Set from the starting position, so the content lands exactly one card further on, whatever
    // the curve's last drawn value was.
    rewardContent->setAnchoredPosition(kept + step);
    nextRewardButton->interactable = true;
}

}  // namespace TavraSDK::UI
