/*
 * Registers the dashboard's records by member name and holds the logic that goes beyond plain
 * fields. Two parts carry real control flow. The offer wall builds its query at each request from
 * the locale, the settings and the advertising id, which is asked for once and kept in state
 * shared by the whole run. The Discord missions arrive as a list of events and a separate list of
 * the player's statuses, which are merged before the caller gets them; a failed request schedules
 * its own next attempt. Both hand their results over through futures.
 */
#include "rewards/data/records/dashboard_records.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/log.h"
#include "base/main_queue.h"
#include "base/platform.h"
#include "base/text/url.h"
#include "device/locale.h"
#include "device/system_info.h"
#include "engine/ui/button.h"
#include "framework/timing/invoker.h"
#include "rewards/auth/player_api.h"
#include "rewards/data/record_reading.h"
#include "rewards/media/url_handler.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/request_handler.h"
#include "sdk/advertising_id.h"

namespace TavraSDK {

void User::Describe(base::TypeBuilder<User>& type) {
    // The Samsung check is static, so a lambda that ignores its record gives it the form of a
    // method.
    type.Base<ServerGet>()
        .Field("id", &User::id)
        .Field("balance", &User::balance)
        .Field("timeZone", &User::timeZone)
        .Field("claimedFirstLoot", &User::claimedFirstLoot)
        .Field("email", &User::email)
        .Field("primaryEmail", &User::primaryEmail)
        .Field("name", &User::name)
        .Field("surname", &User::surname)
        .Field("gmail", &User::gmail)
        .Field("facebook", &User::facebook)
        .Field("myGames", &User::myGames)
        .Field("role", &User::role)
        .Method("Get_Balance", &User::Get_Balance)
        .Method("Get_ActiveEmail", &User::Get_ActiveEmail)
        .Method("Get_HasActiveEmail", &User::Get_HasActiveEmail)
        .Method("Get_IsUsingSamsungDevice", [](User&) { return User::Get_IsUsingSamsungDevice(); });
}

int User::GetRateLimit() const { return Auth::PlayerAPI::isLoggedIn() ? 2 : 0; }

bool User::Get_IsUsingSamsungDevice() {
    std::string model = device::SystemInfo::deviceModel();
    // The `unsigned char` parameter matters: `std::tolower` is undefined for negative values,
    // which a plain `char` above 127 can become.
    std::ranges::transform(model, model.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The match may sit anywhere in the model: "SM-G991B" becomes "sm-g991b" and passes through
    // "sm".
    return model.find("samsung") != std::string::npos || model.find("sm") != std::string::npos;
}

void RewardAmount::Describe(base::TypeBuilder<RewardAmount>& type) {
    type.Base<ServerDataBaseClass>().Field("reward", &RewardAmount::reward);
}

std::vector<float> RewardAmountExtensionMethods::ToFloatArray(const std::vector<RewardAmount>& options) {
    std::vector<float> rewards;
    // Narrows each reward from double to float, which keeps about seven significant digits. No
    // options give an empty result.
    for (const RewardAmount& option : options) rewards.push_back(static_cast<float>(option.reward));
    return rewards;
}

void PublicSettingsData::Describe(base::TypeBuilder<PublicSettingsData>& type) {
    type.Base<ServerGet>()
        .Field("companyEmail", &PublicSettingsData::companyEmail)
        .Field("dailyCoinOptions", &PublicSettingsData::dailyCoinOptions)
        .Field("dailySpinOptions", &PublicSettingsData::dailySpinOptions)
        .Field("minTotalPlayTime", &PublicSettingsData::minTotalPlayTime)
        .Method("openEmail", &PublicSettingsData::openEmail)
        .Method("Get_EmailString", &PublicSettingsData::Get_EmailString)
        .Method("SubscribeButton_OpenEmail", &PublicSettingsData::SubscribeButton_OpenEmail);
}

void PublicSettingsData::openEmail() const { UrlHandler::HandleUrl("mailto:" + companyEmail); }

void PublicSettingsData::SubscribeButton_OpenEmail(engine::Button& button) const {
    // Copies the address as it is now, so the button keeps working without this record. An address
    // that changes later reaches the button only through a new subscription.
    SubscribeButtonToEvent(button, [email = companyEmail] { UrlHandler::HandleUrl("mailto:" + email); });
}

void AvatarItem::Describe(base::TypeBuilder<AvatarItem>& type) {
    type.Base<ServerGetListItem>()
        .Field("name", &AvatarItem::name)
        .Field("imageUrl", &AvatarItem::imageUrl)
        .Field("price", &AvatarItem::price);
}

void AvatarItem::OnCreatedOrRefreshed() { throw base::Error("AvatarItem has no refresh hook"); }

void AvatarGetCurrent::Describe(base::TypeBuilder<AvatarGetCurrent>& type) {
    type.Base<ServerGet>().Field("id", &AvatarGetCurrent::id).Field("imageUrl", &AvatarGetCurrent::imageUrl);
}

void DailyStreakHistoryObject::Describe(base::TypeBuilder<DailyStreakHistoryObject>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("id", &DailyStreakHistoryObject::id)
        .Field("userId", &DailyStreakHistoryObject::userId)
        .Field("day", &DailyStreakHistoryObject::day)
        .Field("reward", &DailyStreakHistoryObject::reward)
        .Field("createdAt", &DailyStreakHistoryObject::createdAt)
        .Field("updatedAt", &DailyStreakHistoryObject::updatedAt);
}

std::optional<base::DateTime> DailyStreakHistoryObject::lastUpdatedLocalTime() const {
    // An ISO text with "Z" or an offset comes back in local time.
    return base::DateTime::TryParse(updatedAt, base::Culture::Invariant());
}

bool DailyStreakHistoryObject::hasDayPassed() const {
    const auto updated = lastUpdatedLocalTime();
    // Measures elapsed time, not calendar days: an update at 23:00 has not passed at 01:00 the
    // next day, as just 2 hours went by. Exactly 24 hours counts as passed, and an unreadable date
    // answers false.
    return updated && (base::DateTime::Now() - *updated) >= base::TimeSpan::FromHours(24);
}

void DailyStreakHistoryGET::Describe(base::TypeBuilder<DailyStreakHistoryGET>& type) {
    type.Base<ServerGetListBase>().Field("list", &DailyStreakHistoryGET::list);
}

std::vector<ServerDataBaseClass*> DailyStreakHistoryGET::GetObjectList() {
    std::vector<ServerDataBaseClass*> objects;
    // The pointers lead into `list` itself, so they hold until the list is resized, replaced or
    // destroyed with this record.
    for (auto& item : list) objects.push_back(&item);
    return objects;
}

void PiggyBankAttribute::Describe(base::TypeBuilder<PiggyBankAttribute>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("giftCard", &PiggyBankAttribute::giftCard)
        .Field("avatar", &PiggyBankAttribute::avatar)
        .Field("won", &PiggyBankAttribute::won)
        .Field("percentage", &PiggyBankAttribute::percentage)
        .Field("amount", &PiggyBankAttribute::amount);
}

void PiggyBankRewardItem::Describe(base::TypeBuilder<PiggyBankRewardItem>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("type", &PiggyBankRewardItem::type)
        .Field("attributes", &PiggyBankRewardItem::attributes);
}

void PiggyBankReward::Describe(base::TypeBuilder<PiggyBankReward>& type) {
    type.Base<ServerDataBaseClass>().Field("krils", &PiggyBankReward::krils).Field("items", &PiggyBankReward::items);
}

void PiggyBankGet::Describe(base::TypeBuilder<PiggyBankGet>& type) {
    type.Base<ServerGet>()
        .Field("krils", &PiggyBankGet::krils)
        .Field("lastClaim", &PiggyBankGet::lastClaim)
        .Field("items", &PiggyBankGet::items)
        .Field("canClaim", &PiggyBankGet::canClaim)
        .Field("playTimeLeft", &PiggyBankGet::playTimeLeft)
        .Field("canClaimAfter", &PiggyBankGet::canClaimAfter);
}

std::string ClaimPiggyBank::GetRequestURL() const {
    // The game id is escaped as one segment, so a slash within it cannot split the path.
    return "piggyBanks/" + base::EncodePathSegment(Settings::TavraSettings::_GameID());
}

// The offer wall.

namespace {

// Goes into the query without escaping, so it may hold only characters that are valid there.
constexpr std::string_view PARTNER_ID = "stavin_int";
constexpr int CLICK_LOOKBACK_DAYS = 7;

/// Real seconds that the first offer-wall request waits for the device's advertising id, in case it never answers.
constexpr float ADVERTISING_ID_WAIT_SECONDS = 5;

/// The device's answer, asked for once a run. Touched on the main thread only.
struct AdvertisingId {
    // Stays empty until the device's answer is stored, also after the wait ran out.
    std::string id;
    // Empty until the first ask. Once set it stays set, and that is what keeps the device from
    // being asked twice.
    std::optional<base::Future<bool>> answered;  ///< True when the device answered, false when the wait ran out.
};

AdvertisingId& advertisingId() {
    // Built on first use and kept until the program ends, so every caller works on the same state.
    static AdvertisingId state;
    return state;
}

}  // namespace

void EarnList::Describe(base::TypeBuilder<EarnList>& type) { type.Base<ServerGet>().Field("deals", &EarnList::deals); }

const std::vector<std::string>& EarnList::campaigns() {
    // The settings pick a title by its position, so reordering the list changes which campaign an
    // existing setting sends. New titles need their spaces written as %20.
    static const std::vector<std::string> titles = {
        "Yumora%20Snack%20Rush",  "Yumora%20Food%20Truck",   "Yumora%20Noodle%20Hole", "Yumora%20Sushi%20Spin",
        "Yumora%20Bakery%20Bash", "Yumora%20Fruit%20Frenzy", "Yumora%20Candy%20Drop",  "Yumora%20Picnic%20Party",
    };
    return titles;
}

base::Future<bool> EarnList::AskAdvertiserId() {
    AdvertisingId& state = advertisingId();
    // Later callers share the first ask's future, even one that already ended in false; a timeout
    // does not lead to another ask.
    if (state.answered) return *state.answered;
    const base::Future<bool> answered;
    // Stored before the device is asked, so that a call made meanwhile finds it and does not start
    // a second request.
    state.answered = answered;
    const auto device = sdk::Find<sdk::IAdvertisingId>();
    // With nobody to ask, the future completes at once and callers do not sit through the wait.
    // The warning is left out in an editor.
    if (base::Platform::isEditor() || !device) {
        if (!base::Platform::isEditor()) base::LogWarning("Advertising id: the device offers none");
        answered.Complete(false);
        return answered;
    }
    // The timer is not cancelled by an answer, so both sides may call `Complete` and the earlier
    // one decides. An answer after 2 s gives true; one after 8 s finds false given at 5 s, yet its
    // id is still stored.
    QAL::CInvoker::InvokeDelayed([answered] { answered.Complete(false); }, ADVERTISING_ID_WAIT_SECONDS);
    // The device answers on any thread.
    device->FetchAdvertisingIdInfo([answered](const sdk::AdvertisingIdAnswer& answer) {
        // Moves to the main thread before touching the shared state, which has no lock. The answer
        // is captured by value because the reference need not outlive the device's callback.
        base::MainQueue::Post([answered, answer] {
            if (!answer.errorMessage.empty()) base::LogWarning("Advertising id: {}", answer.errorMessage);
            // A late answer still serves the queries made from then on.
            advertisingId().id = answer.id;
            // Completes after the id is stored, so that whoever waits can read it right away. True
            // means that the device answered, even if it answered with an error.
            answered.Complete(true);
        });
    });
    return answered;
}

std::string EarnList::GetAndroidAdvertiserId() {
    // Starts the ask if nobody has yet, but does not wait for it. A caller that needs the id waits
    // for `PathReady` or `AskAdvertiserId` first.
    AskAdvertiserId();
    return advertisingId().id;
}

// The value may be false, in which case the path is still usable and its `advertising_id` is empty
// unless a late answer has filled it.
base::Future<bool> EarnList::PathReady() const { return AskAdvertiserId(); }

std::string EarnList::GetRequestURL() const {
    const auto settings = Settings::TavraSettings::instance();
    // Without settings the first title is used. The index is capped at the last title when the
    // path is built: with 8 titles, 12 becomes 7.
    const auto campaign = settings ? static_cast<size_t>(settings->vortaneCampaign) : 0;
    // The country, game id, application id and advertising id are escaped here. The campaign title
    // is not, since it is escaped already and a second pass would turn %20 into %2520.
    return fmt::format(
        "deals?country={0}&limit=20&gameId={1}&platform=android&pid={2}&c={3}&af_siteid={4}&af_click_lookback={5}"
        "&advertising_id={6}",
        base::EncodeQueryValue(device::Locale::Current().country),
        base::EncodeQueryValue(Settings::TavraSettings::_GameID()), PARTNER_ID,
        campaigns().at(std::min(campaign, campaigns().size() - 1)),
        base::EncodeQueryValue(device::Application::identifier()), CLICK_LOOKBACK_DAYS,
        base::EncodeQueryValue(GetAndroidAdvertiserId()));
}

// The Discord missions.

void EventParameters::Describe(base::TypeBuilder<EventParameters>& type) {
    // Within this namespace the plain name means this mission record. The analytics parameters
    // that the posts return are a different type and need the `sdk::` prefix.
    type.Base<ServerDataBaseClass>()
        .Field("gameId", &EventParameters::gameId)
        .Field("playTime", &EventParameters::playTime)
        .Field("count", &EventParameters::count)
        .Field("totalPacksOpened", &EventParameters::totalPacksOpened)
        .Field("level", &EventParameters::level)
        .Field("resourceUnlocked", &EventParameters::resourceUnlocked)
        .Field("totalPagesFilled", &EventParameters::totalPagesFilled);
}

void EventCategoryParameters::Describe(base::TypeBuilder<EventCategoryParameters>& type) {
    type.Base<ServerDataBaseClass>().Field("flames", &EventCategoryParameters::flames);
}

void EventData::Describe(base::TypeBuilder<EventData>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("id", &EventData::id)
        .Field("name", &EventData::name)
        .Field("type", &EventData::type)
        .Field("parameters", &EventData::parameters)
        .Field("taskId", &EventData::taskId)
        .Field("description", &EventData::description)
        .Field("autoComplete", &EventData::autoComplete)
        .Field("category", &EventData::category)
        .Field("categoryParameters", &EventData::categoryParameters)
        .Field("claimed", &EventData::claimed)
        .Field("canClaim", &EventData::canClaim);
}

std::vector<EventData>& EventData::currentList() {
    static std::vector<EventData> list;
    return list;
}

base::Future<std::optional<std::vector<EventData>>> EventData::GetDiscordEvents() {
    base::Future<std::optional<std::vector<EventData>>> result;
    // The callback holds a copy of `result`, so the future can be returned now and completed when
    // the answer comes.
    WebRequests::RequestHandler::DoPost("discord/getUserMissions", ServerPost::GameId(), MISSIONS_RATE_LIMIT)
        .Then(nullptr, [result](const WebRequests::WebResponse& answer) {
            // The caller gets nothing at once and is not kept waiting for the retry. That attempt
            // completes a future of its own, which is dropped here, so its missions do not reach
            // this caller.
            if (!answer.success) {
                // A refusal answers in this very call; the next attempt waits its turn.
                QAL::CInvoker::InvokeDelayed([] { (void)GetDiscordEvents(); }, RETRY_SECONDS, "");
                return result.Complete(std::nullopt);
            }
            const auto missions = API::ReadRecord<UserMissionList>(answer.response);
            for (const EventStatus& status : missions->allUserMissions) {
                // A status refers to its event by `eventId`. One without a matching event is
                // skipped, and an event without a status keeps the flags it was read with.
                const auto event = std::ranges::find(missions->discordEvents, status.eventId, &EventData::id);
                if (event == missions->discordEvents.end()) continue;
                // The flag is raised here but not lowered: an unclaimed status gives `canClaim`
                // true and `claimed` false, while a claimed one leaves `canClaim` as it was read.
                // If an event has several statuses, the last one sets `claimed`.
                if (!status.claimed) event->canClaim = true;
                event->claimed = status.claimed;
            }
            // Moves the events out, so this has to stay after the loop that edits them.
            result.Complete(std::move(missions->discordEvents));
        });
    return result;
}

void EventStatus::Describe(base::TypeBuilder<EventStatus>& type) {
    // `eventId` is the link to `EventData::id` that the merge goes by; `id` plays no part in it.
    type.Base<ServerDataBaseClass>()
        .Field("id", &EventStatus::id)
        .Field("eventId", &EventStatus::eventId)
        .Field("claimed", &EventStatus::claimed);
}

void UserMissionList::Describe(base::TypeBuilder<UserMissionList>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("discordEvents", &UserMissionList::discordEvents)
        .Field("allUserMissions", &UserMissionList::allUserMissions);
}

void UserMission::Describe(base::TypeBuilder<UserMission>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("claimed", &UserMission::claimed)
        .Field("discordEvent", &UserMission::discordEvent);
}

void EventList::Describe(base::TypeBuilder<EventList>& type) {
    type.Base<ServerDataBaseClass>().Field("list", &EventList::list);
}

}  // namespace TavraSDK
