/*
 * Runs boosters that last until a clock time and keeps their state in the device preferences. The
 * manager loads the save, drops what has run out and, after the first frame, announces what is
 * active. From then on it checks about once per second of game time, raising events that listeners
 * use to follow a booster. Time spent watching an ad is measured and given back afterwards.
 */
#include "gameplay/boosters/timed_upgrade.h"

#include "device/preferences.h"
#include "engine/scene/time.h"
#include "engine/ui/sprite.h"
#include "framework/services/ad_manager.h"
#include "framework/timing/invoker.h"
#include "framework/timing/simple_timer.h"

namespace QAL {
namespace {

using base::DateTime;
using base::TimeSpan;

// Shared by `Save` and `Load`; under another key, existing saves would no longer be found.
constexpr std::string_view SAVE_KEY = "TimedUpgrades";

/// What is read back from the save. The rest of a booster always comes from its set-up.
struct SaveFile {
    struct Record {
        static void Describe(base::TypeBuilder<Record>& type) {
            type.Field("id", &Record::id)
                .Field("isActive", &Record::isActive)
                .Field("isPermament", &Record::isPermament);
            type.Field("endTime", &Record::endTime);
        }

        std::string id;
        bool isActive = false;
        bool isPermament = false;
        std::string endTime;
    };

    static void Describe(base::TypeBuilder<SaveFile>& type) { type.Field("data", &SaveFile::data); }

    std::vector<Record> data;
};

// Writes the descriptive fields as well, though `Load` takes back only the state and the end time.
base::Json Saved(const TimedUpgrade& booster) {
    return {{"id", booster.id},
            {"name", booster.name},
            {"longDescription", booster.longDescription},
            {"affectDescription", booster.affectDescription},
            {"icon", booster.icon ? booster.icon->path() : ""},
            {"maxSeconds", base::JsonNumber(booster.maxSeconds)},
            {"expireOnAppReload", booster.expireOnAppReload},
            {"isActive", booster.isActive},
            {"isPermament", booster.isPermament},
            {"endTime", booster.endTime}};
}

// True for any active booster with a time limit, however much time is left.
bool IsRunningOut(const TimedUpgrade& booster) { return booster.isActive && !booster.isPermament; }

}  // namespace

void TimedUpgrade::Describe(base::TypeBuilder<TimedUpgrade>& type) {
    type.Field("id", &TimedUpgrade::id).Field("name", &TimedUpgrade::name);
    type.Field("longDescription", &TimedUpgrade::longDescription);
    type.Field("affectDescription", &TimedUpgrade::affectDescription).Field("icon", &TimedUpgrade::icon);
    type.Field("maxSeconds", &TimedUpgrade::maxSeconds).Field("expireOnAppReload", &TimedUpgrade::expireOnAppReload);
    type.Field("isActive", &TimedUpgrade::isActive).Field("isPermament", &TimedUpgrade::isPermament);
    type.Field("endTime", &TimedUpgrade::endTime);
}

// Text that cannot be parsed counts as now, which leaves the booster no time.
DateTime TimedUpgrade::GetEndTime() const { return DateTime::TryParse(endTime).value_or(DateTime::Now()); }

double TimedUpgrade::GetSecondsLeft() const {
    // Read before the second call to `Now`, so that the fallback gives zero or slightly less, and
    // `ClearExpired` treats the booster as run out.
    const DateTime end = GetEndTime();
    return (end - DateTime::Now()).totalSeconds();
}

std::string TimedUpgrade::GetTimeLeftString() const { return MinutesAndSeconds(GetSecondsLeft()); }

void TimedUpgrade::ForceExpire() {
    // Only the end time moves; `isActive` and `onExpire` are left to the next `ClearExpired`.
    if (!isPermament) SetEndTime(DateTime());
}

void TimedUpgradeManager::Describe(base::TypeBuilder<TimedUpgradeManager>& type) {
    type.Field("upgrades", &TimedUpgradeManager::upgrades);
}

base::Ref<TimedUpgrade> TimedUpgradeManager::Get(std::string_view id) {
    return instance() ? instance()->Find(id) : nullptr;
}

base::Ref<TimedUpgrade> TimedUpgradeManager::Find(std::string_view id) const {
    const auto found = std::ranges::find(upgrades, id, &TimedUpgrade::id);
    return found == upgrades.end() ? nullptr : found->get();
}

base::Ref<TimedUpgrade> TimedUpgradeManager::Add(std::string_view id, double seconds, bool permament) {
    const base::Ref<TimedUpgrade> booster = Find(id);
    if (!booster) {
        base::LogError("There is no timed booster '{}'", id);
        return nullptr;
    }

    booster->isPermament = permament;
    // Marks the booster active and tells in one step whether it already was, which decides between
    // extending and starting.
    if (std::exchange(booster->isActive, true)) {
        // An overdue end counts as zero seconds left, not as extra room. With a maximum of 600 and
        // 500 left, adding 300 grants 100.
        const double room = std::max(booster->maxSeconds - std::max(booster->GetSecondsLeft(), 0.0), 0.0);
        // A maximum of 0 means no limit.
        if (booster->maxSeconds != 0) seconds = std::min(seconds, room);
        // From an end that has passed, the earned time would be spent already.
        booster->SetEndTime(std::max(booster->GetEndTime(), DateTime::Now()) + TimeSpan::FromSeconds(seconds));
    } else {
        booster->SetEndTime(DateTime::Now() + TimeSpan::FromSeconds(seconds));
        // Raised after the end time is set, so listeners can already read the time left.
        booster->onBegin.Raise();
    }
    booster->onValueChanged.Raise();
    // Comes after the events, so that changes made by their listeners are stored too.
    Save();
    return booster;
}

void TimedUpgradeManager::ClearExpired() {
    for (const auto& booster : upgrades) {
        if (!IsRunningOut(*booster) || booster->GetSecondsLeft() > 0) continue;
        // Cleared before the event, so a listener that calls `Add` again starts the booster anew
        // and gets `onBegin`.
        booster->isActive = false;
        booster->onExpire.Raise();
    }
    // Runs even when nothing expired. This also stores end times that `AddTimeToActiveUpgrades` or
    // `ForceExpire` moved without saving.
    Save();
}

void TimedUpgradeManager::AddTimeToActiveUpgrades(double seconds) {
    for (const auto& booster : upgrades) {
        // A booster whose end has already passed is not revived; it waits for `ClearExpired`.
        if (!IsRunningOut(*booster) || booster->GetSecondsLeft() < 0) continue;
        booster->SetEndTime(booster->GetEndTime() + TimeSpan::FromSeconds(seconds));
        booster->onValueChanged.Raise();
    }
}

void TimedUpgradeManager::CheckExpireOnReload() {
    for (const auto& booster : upgrades) {
        if (booster->expireOnAppReload) booster->ForceExpire();
    }
}

void TimedUpgradeManager::Save() const {
    base::Json data = base::Json::array();
    for (const auto& booster : upgrades) data.push_back(Saved(*booster));
    device::Preferences::SetString(SAVE_KEY, base::ToText({{"data", std::move(data)}}));
}

void TimedUpgradeManager::Load() {
    const std::string text = device::Preferences::GetString(SAVE_KEY);
    if (text.empty()) return;
    try {
        // The whole text is parsed before the first booster is touched, so an unreadable save
        // leaves them all as set up.
        for (const SaveFile::Record& saved : base::FromJson<SaveFile>(base::ParseJson(text)).data) {
            const base::Ref<TimedUpgrade> booster = Find(saved.id);
            // Ids that are no longer set up are skipped, and the next save leaves them out.
            if (!booster) continue;
            booster->isActive = saved.isActive;
            booster->isPermament = saved.isPermament;
            booster->endTime = saved.endTime;
        }
    } catch (const std::exception& error) {
        base::LogError("The saved entry '{}' cannot be read: {}", SAVE_KEY, error.what());
    }
}

void TimedUpgradeManager::OnFocusChanged(bool focused) {
    // The reload flag therefore also takes effect when the app comes back into focus, not just at
    // a start.
    if (focused) CheckExpireOnReload();
}

void TimedUpgradeManager::OnCreate() {
    SafeInstancedBehaviour::OnCreate();
    // Must come before `ClearExpired`, which saves: the other way round, the stored state would be
    // overwritten with the set-up values.
    Load();
    ClearExpired();
}

void TimedUpgradeManager::OnFirstFrame() {
    // Put off, so that whoever subscribes in a first frame learns what is running.
    CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { Begin(); }));
}

void TimedUpgradeManager::Begin() {
    // Leaves `isActive` as it is, so a booster ended here still raises `onBegin` below and
    // `onExpire` at the next clearing.
    CheckExpireOnReload();
    for (const auto& booster : upgrades) {
        if (booster->isActive) booster->onBegin.Raise();
    }
    Ads::AdManager::adStarted.Add(this, [this] { isWatchingAd = true; });
    Ads::AdManager::adFinished.Add(this, [this] {
        isWatchingAd = false;
        // End times are clock times and run on during an ad, so a 30 second ad moves them 30
        // seconds later. Resetting the counter keeps the next ad from granting the same time
        // again.
        AddTimeToActiveUpgrades(std::exchange(adWatchTime, 0));
    });
}

void TimedUpgradeManager::Tick() {
    if (isWatchingAd) {
        // Unscaled, so the ad's time is counted even while game time is slowed or stopped.
        // Returning here also holds back expiry until the time has been given back.
        adWatchTime += engine::Time::unscaledDeltaTime();
        return;
    }
    if (engine::Time::time() - lastTick <= 1) return;
    lastTick = engine::Time::time();
    // Goes first, so that a booster that has just run out gets `onExpire` and no further
    // `onValueChanged`.
    ClearExpired();
    for (const auto& booster : upgrades) {
        if (booster->isActive) booster->onValueChanged.Raise();
    }
}

}  // namespace QAL
