/*
 * Turns raffle and instant-prize records into what the shop screens show and do. The Describe
 * functions register fields and display methods under text names, from which answers are read,
 * default bodies are built and screens bind. A raffle's checks and texts look up the current User
 * on each call, so they follow the balance without the raffle being fetched again. Entering raises
 * the start event, sends an EnterReward_Post and, on success, raises the completion event and
 * schedules a refresh of the list. Callbacks that may outlive a record hold a copy or shared state
 * instead of `this`.
 */
#include "rewards/data/records/shop_records.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "framework/timing/invoker.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/user_data_manager.h"

namespace TavraSDK {
namespace {

// May be null when no user data is held, so callers test it before reading the balance or the
// email. Holding the result in a local keeps that user alive for the whole check.
base::Shared<User> CurrentUser() { return API::UserDataManager::GetCurrentData<User>(); }

/// An amount or a count as the screens show it.
std::string Number(double value) { return base::GeneralText(base::ShownAmount(value)); }

}  // namespace

void VoucherData::Describe(base::TypeBuilder<VoucherData>& type) {
    type.Base<ServerDataBaseClass>().Field("id", &VoucherData::id);
}

void ProductData::Describe(base::TypeBuilder<ProductData>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("id", &ProductData::id)
        .Field("name", &ProductData::name)
        .Field("description", &ProductData::description)
        .Field("shortDescription", &ProductData::shortDescription)
        .Field("price", &ProductData::price)
        .Field("imageUrl", &ProductData::imageUrl)
        .Field("secondaryImageUrl", &ProductData::secondaryImageUrl)
        .Field("questImageUrl", &ProductData::questImageUrl)
        .Field("vouchers", &ProductData::vouchers);
}

void RewardUser::Describe(base::TypeBuilder<RewardUser>& type) {
    type.Base<ServerDataBaseClass>().Field("id", &RewardUser::id).Field("email", &RewardUser::email);
}

void RewardParticipant::Describe(base::TypeBuilder<RewardParticipant>& type) {
    type.Base<ServerDataBaseClass>().Field("id", &RewardParticipant::id).Field("user", &RewardParticipant::user);
}

// The raffle's "id" is registered by ServerGetListItem, so it is not repeated here. The method
// names are the text that screens bind to: renaming one means changing the bound screens too.
// Post_EnterReward goes through a lambda that drops its Void result.
void RewardData::Describe(base::TypeBuilder<RewardData>& type) {
    type.Base<ServerGetListItem>()
        .Field("product", &RewardData::product)
        .Field("drawDate", &RewardData::drawDate)
        .Field("price", &RewardData::price)
        .Field("maxEntries", &RewardData::maxEntries)
        .Field("totalNumOfEntries", &RewardData::totalNumOfEntries)
        .Field("participants", &RewardData::participants)
        .Field("entries", &RewardData::entries)
        .Field("canEnter", &RewardData::canEnter)
        .Field("myEntries", &RewardData::myEntries)
        .Field("numOfParticipants", &RewardData::numOfParticipants)
        .Field("hasWon", &RewardData::hasWon)
        .Field("isDrawn", &RewardData::isDrawn)
        .Method("Post_EnterReward", [](RewardData& reward) { reward.Post_EnterReward(); })
        .Method("Get_HasActiveEmail", &RewardData::Get_HasActiveEmail)
        .Method("Get_CanEnterAndAfford", &RewardData::Get_CanEnterAndAfford)
        .Method("Get_CanNOTEnterAndAfford", &RewardData::Get_CanNOTEnterAndAfford)
        .Method("Get_MaxEntriesReached", &RewardData::Get_MaxEntriesReached)
        .Method("Get_CantEnter_ForAnyReason", &RewardData::Get_CantEnter_ForAnyReason)
        .Method("Get_CantEnterString", &RewardData::Get_CantEnterString)
        .Method("Get_TotalEntriesString", &RewardData::Get_TotalEntriesString)
        .Method("Get_ParticipantsString", &RewardData::Get_ParticipantsString)
        .Method("Get_ProductName", &RewardData::Get_ProductName)
        .Method("Get_ShortDescription", &RewardData::Get_ShortDescription)
        .Method("Get_LongDescription", &RewardData::Get_LongDescription)
        .Method("Get_AmountOfDrawsString", &RewardData::Get_AmountOfDrawsString)
        .Method("Get_UserEntriesString", &RewardData::Get_UserEntriesString)
        .Method("Get_DrawDateString", &RewardData::Get_DrawDateString)
        .Method("Get_CostStringKRIL", &RewardData::Get_CostStringKRIL)
        .Method("Get_CostString", &RewardData::Get_CostString)
        .Method("Get_IsDrawn", &RewardData::Get_IsDrawn)
        .Method("Get_IsNotDrawn", &RewardData::Get_IsNotDrawn)
        .Method("Get_ProgressPercentage", &RewardData::Get_ProgressPercentage)
        .Method("Get_HasManyParticipants", &RewardData::Get_HasManyParticipants)
        .Method("Get_ParticpantsCount", &RewardData::Get_ParticpantsCount)
        .Method("Get_ExtraParticipantsString", &RewardData::Get_ExtraParticipantsString)
        .Method("Assign_ProductImage", &RewardData::Assign_ProductImage)
        .Method("Assign_SecondaryImage", &RewardData::Assign_SecondaryImage)
        .Method("SubscribeButton_ShowDetails", &RewardData::SubscribeButton_ShowDetails);
}

// A balance equal to the price is enough: 50 KRIL pays for a raffle that costs 50. Without a user
// nothing is affordable, not even a free raffle.
bool RewardData::PlayerCanAfford() const {
    const auto user = CurrentUser();
    return user && user->balance >= price;
}

bool RewardData::PlayerHasEmail() const {
    const auto user = CurrentUser();
    return user && !user->primaryEmail.empty();
}

bool RewardData::PlayerCanEnterAndCanAfford() const { return PlayerCanAfford() && canEnter && PlayerHasEmail(); }

// Reaching maxEntries blocks entry here even while canEnter is still true. With no user the result
// is true, because PlayerCanAfford is then false.
bool RewardData::Get_CantEnter_ForAnyReason() const { return !(canEnter && PlayerCanAfford()) || MaxEntriesReached(); }

// The tests run in order and the first that matches gives the text, so a player who lacks both an
// email and the balance is told about the email first.
std::string RewardData::Get_CantEnterString() const {
    const auto user = CurrentUser();
    if (!user) return "Cannot Enter : Not Logged In";
    // Must come before the specific reasons, since an empty text means that entry is possible.
    // Past this line at least one of email, balance or canEnter is missing.
    if (PlayerCanEnterAndCanAfford()) return "";
    if (!user->Get_HasActiveEmail()) return "Cannot Enter: No Email Provided";
    // With a price of 50 and a balance of 20 the missing amount is 30. The amount goes through
    // Number, so it looks like the prices elsewhere on the screen.
    if (user->balance < price) return fmt::format("You need {0} more KRIL to enter", Number(price - user->balance));
    // Reached only when canEnter is false, as the email and the balance have already passed. If
    // the entry count does not explain it either, the general text below is used.
    if (MaxEntriesReached()) return "You’ve reached the max number of entries";
    return "Cannot Enter : Error";
}

std::string RewardData::Get_TotalEntriesString() const { return Number(totalNumOfEntries); }

std::string RewardData::Get_ParticipantsString() const { return Number(numOfParticipants); }

std::string RewardData::Get_UserEntriesString() const {
    // Two entries out of a maximum of five read "2/5".
    return fmt::format("{}/{}", Number(myEntries), Number(maxEntries));
}

std::string RewardData::Get_DrawDateString() const {
    // Parsed with the invariant culture, so the device's language cannot change how the server's
    // text is understood; only the output follows the device.
    const auto date = base::DateTime::TryParse(drawDate, base::Culture::Invariant());
    return date ? date->Format(base::Culture::Current().longDatePattern) : drawDate;
}

std::string RewardData::Get_CostStringKRIL() const { return fmt::format("{0} KRIL", Number(price)); }

std::string RewardData::Get_CostString() const { return Number(price); }

float RewardData::Get_ProgressPercentage() const {
    const auto user = CurrentUser();
    // Keeps a zero price out of the division below. A signed-in player with a balance of 0 and a
    // price of 0 gets 1, a full bar.
    if (!user || !(price > 0)) return user && user->balance >= price ? 1.f : 0.f;
    // A balance of 30 against a price of 120 gives 0.25; a balance of 200 would give about 1.67
    // and is cut to 1.
    return static_cast<float>(std::clamp(user->balance / price, 0.0, 1.0));
}

std::string RewardData::Get_ExtraParticipantsString() const {
    // With 10 participants and ManyPartipants at 3 this gives "+7 Participants". It has a sensible
    // meaning only above that threshold, so test Get_HasManyParticipants before showing it.
    return "+" + Number(numOfParticipants - ManyPartipants) + " Participants";
}

void RewardData::Assign_ProductImage(engine::RawImage& image) const {
    AssignTextureToRawImage(product.imageUrl, image);
}

void RewardData::Assign_SecondaryImage(engine::RawImage& image) const {
    AssignTextureToRawImage(product.secondaryImageUrl, image);
}

// The lambda is mutable because the event passes the raffle on as a non-const reference.
// SubscribeButtonToEvent clears the run-time listeners first, so binding a reused button again
// does not stack handlers.
void RewardData::SubscribeButton_ShowDetails(engine::Button& button) {
    // The handlers held now, on a copy: the button may outlive this record.
    SubscribeButtonToEvent(button, [raffle = *this]() mutable { raffle.OnShowDetails.Raise(raffle); });
}

ServerDataBaseClass::Void RewardData::Post_EnterReward() {
    // Raised before the request goes out, so a screen can show that it is waiting even if the
    // answer comes quickly.
    OnRewardEnteredStart.Raise(*this);
    // The answer may come after this record is gone: it raises the events of a copy.
    API::UserDataManager::Post<EnterReward_Post>(
        base::MakeShared<EnterReward_Post>(id),
        [raffle = *this](bool success, const base::Json&) mutable {
            // A failed entry raises no completion event and triggers no refresh.
            if (!success) return;
            raffle.OnRewardEnteredComplete.Raise(raffle);
            // The 1.5 s constant is used twice, as the delay of this call and as the argument of
            // the refresh, which together make the roughly 3 s promised in the header.
            QAL::CInvoker::InvokeDelayed(
                [] { API::UserDataManager::RefreshData<RewardDataList>(REFRESH_AFTER_ENTRY_SECONDS); },
                REFRESH_AFTER_ENTRY_SECONDS);
        },
        true);
    return Void::ReturnValue();
}

// Listeners do not survive this call and have to subscribe again afterwards. Without it, a
// refreshed raffle could still call handlers of screens that have moved on.
void RewardData::OnCreatedOrRefreshed() {
    OnRewardEnteredStart.Clear();
    OnRewardEnteredComplete.Clear();
    OnShowDetails.Clear();
}

std::optional<int64_t> RewardData::DrawDateUnixMilliseconds() const {
    // Only a date that says its offset is a moment.
    const auto date = base::DateTime::TryParse(drawDate, base::Culture::Invariant());
    if (!date) return std::nullopt;
    const base::TimeSpan sinceEpoch = date->ToUtc() - base::DateTime(1970, 1, 1);
    // TICKS_PER_SECOND / 1000 is the number of ticks in a millisecond, so a moment one second
    // after the epoch gives 1000. The integer division drops any fraction of a millisecond.
    return sinceEpoch.ticks() / (base::TimeSpan::TICKS_PER_SECOND / 1000);
}

std::vector<RewardData> RewardDataList::ActiveRewards() const {
    // Read once before the loop, so that the whole list is judged against the same moment.
    const base::TimeSpan now = base::DateTime::UtcNow() - base::DateTime(1970, 1, 1);
    const int64_t nowMilliseconds = now.ticks() / (base::TimeSpan::TICKS_PER_SECOND / 1000);
    std::vector<RewardData> active;
    for (const RewardData& reward : list) {
        const auto draw = reward.DrawDateUnixMilliseconds();
        // A raffle with an unreadable date is left out, and so is one drawn exactly now. One whose
        // date has passed but which is not yet marked as drawn appears neither here nor in
        // PreviousRewards.
        if (!reward.isDrawn && draw && *draw > nowMilliseconds) active.push_back(reward);
    }
    return active;
}

// Relies on isDrawn alone and ignores the date. The result holds copies in list order, so changing
// them leaves the list untouched.
std::vector<RewardData> RewardDataList::PreviousRewards() const {
    std::vector<RewardData> drawn;
    std::ranges::copy_if(list, std::back_inserter(drawn), [](const RewardData& reward) { return reward.isDrawn; });
    return drawn;
}

// The inherited GetRequestBody sends the described fields, so this single entry is what puts
// "rewardId" into the body.
void EnterReward_Post::Describe(base::TypeBuilder<EnterReward_Post>& type) {
    type.Base<ServerPost>().Field("rewardId", &EnterReward_Post::rewardId);
}

std::optional<sdk::EventParameters> EnterReward_Post::GetServerResponseEventData(bool success,
                                                                                 const base::Json&) const {
    // Returning nothing makes TrackServerResponseEvent stop, so a failed entry sends no
    // "enter_reward" event.
    if (!success) return std::nullopt;
    sdk::EventParameters data;
    data["reward_id"] = rewardId;
    return data;
}

void ShopVoucherData::Describe(base::TypeBuilder<ShopVoucherData>& type) {
    type.Base<ServerDataBaseClass>().Field("id", &ShopVoucherData::id);
}

void ShopProductData::Describe(base::TypeBuilder<ShopProductData>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("id", &ShopProductData::id)
        .Field("name", &ShopProductData::name)
        .Field("description", &ShopProductData::description)
        .Field("shortDescription", &ShopProductData::shortDescription)
        .Field("originalPrice", &ShopProductData::originalPrice)
        .Field("discount", &ShopProductData::discount)
        .Field("newPrice", &ShopProductData::newPrice)
        .Field("depositAmount", &ShopProductData::depositAmount)
        .Field("imageUrl", &ShopProductData::imageUrl)
        .Field("secondaryImageUrl", &ShopProductData::secondaryImageUrl)
        .Field("questImageUrl", &ShopProductData::questImageUrl)
        .Field("vouchers", &ShopProductData::vouchers);
}

// The callback captures the shared image holder, not the record, so it stays valid after this copy
// is destroyed, and every copy sees the result.
void ShopProductData::DownloadImage() {
    ImageDownloader::DownloadIconImage(
        imageUrl,
        [image = _image](const std::shared_ptr<const ImageDownloader::ImageData>& data) {
            // Stored before the event is raised, so a listener that calls imageData() already
            // finds the new picture.
            image->imageData = data;
            image->OnImageDownloaded.Raise(data);
        },
        true);
}

void ShopDataList::Describe(base::TypeBuilder<ShopDataList>& type) {
    type.Base<ServerGet>().Field("products", &ShopDataList::products);
}

}  // namespace TavraSDK
