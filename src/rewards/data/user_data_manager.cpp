/*
 * Keeps a table of registered GET requests and sends one-off requests beside it. Init fills the
 * table on first use and attaches HandleBuffers. RefreshData and Listen work through Find on a
 * table entry, which stores the answer and feeds its listeners, while the Send methods announce
 * the class, send the record they are given and leave the answer to Conclude, which stores
 * nothing. Table, clock listeners and buffer actions are unlocked state shared by these functions:
 * Close clears them all, whereas ReInitialize rebuilds the table and keeps the other two.
 */
#include "rewards/data/user_data_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "framework/timing/invoker.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK::API {
namespace {

// Every GET resource of the client but the signing records, in this order. A class joins once it is registered.
constexpr std::string_view REGISTERED_RESOURCES[] = {
    "AllGamesList",
    "FAQList",
    "LootBoxList",
    "DailySpinCanSpin",
    "DailyStreakData",
    "GooglePlayGet",
    "GooglePlayTestGet",
    "LinkAccountFacebook",
    "LinkAccountGmail",
    "UserGameplayDataList",
    "TavraSDK.DailyRvList",
    "TavraSDK.EarnList",
    "TavraSDK.FractionalPrizeList",
    "TavraSDK.RewardDataList",
    "TavraSDK.UserFractionalPrizeList",
    "TavraSDK.AvatarGet",
    "TavraSDK.AvatarGetCurrent",
    "TavraSDK.AvatarGetUser",
    "TavraSDK.DailyStreakHistoryGET",
    "TavraSDK.PiggyBankGet",
    "TavraSDK.PublicSettingsData",
    "TavraSDK.ShopDataList",
    "TavraSDK.User",
};

// The delays rise by a tenth of a second, so that a round of refreshes starts its seven requests
// one after another.
const std::vector<std::pair<std::string_view, float>> DEFAULTS = {
    {"TavraSDK.User", 0.1f},         {"TavraSDK.RewardDataList", 0.2f},
    {"TavraSDK.ShopDataList", 0.3f}, {"TavraSDK.UserFractionalPrizeList", 0.4f},
    {"TavraSDK.EarnList", 0.5f},     {"TavraSDK.AvatarGetCurrent", 0.6f},
    {"TavraSDK.PiggyBankGet", 0.7f},
};

constexpr std::string_view CLOCK_ID = "SERVER_MANAGER_CLOCK";
// The largest 32-bit signed value: at one tick a second it lasts about 68 years.
constexpr int CLOCK_REPETITIONS = 2147483647;

struct BufferAction {
    std::vector<const base::TypeInfo*> types;
    base::Action<ServerDataBaseClass&> action;
};

std::vector<std::shared_ptr<ServerDataRequest>> requests;
bool initialized = false;
bool CLOCK_STARTED = false;
base::Event<> OnClock;
std::vector<BufferAction> BufferActions;

void HandleBuffers(ServerDataBaseClass& record) {
    // Loops over a copy, since an action may call ListenForBuffer, and growing the vector would
    // invalidate the iteration.
    const std::vector<BufferAction> actions = BufferActions;
    for (const BufferAction& entry : actions) {
        // Only the exact class matches: an action listed for a base class is not run for a record
        // of a derived one.
        if (std::ranges::any_of(entry.types, [&](const base::TypeInfo* type) { return *type->id == typeid(record); })) {
            entry.action(record);
        }
    }
}

void Init() {
    if (initialized) return;
    initialized = true;
    for (const std::string_view name : REGISTERED_RESOURCES) {
        const base::TypeInfo* type = base::TypeRegistry::FindByFullName(name);
        // A name that does not resolve is skipped without a message. createObject is required
        // because a request makes a blank record of its class to learn the path, query and rate
        // limit.
        if (type && type->IsA(base::TypeOf<ServerGet>()) && type->createObject) {
            requests.push_back(std::make_shared<ServerDataRequest>(*type));
        }
    }
    ServerDataBaseClass::OnBuffer.Add(&HandleBuffers);
}

/// Runs the caller's callback, the default refresh and the echo, in that order, on a one-off answer.
auto Conclude(base::Shared<ServerData> record, UserDataManager::JsonCallback callback, bool updateDefaults) {
    // The returned step owns the record, which therefore lives until the answer arrives. With
    // updateDefaults set, a failed answer refreshes the defaults as well.
    return [record = std::move(record), callback = std::move(callback),
            updateDefaults](const WebRequests::WebResponse& answer) {
        if (callback) callback(answer.success, answer.response);
        if (updateDefaults) UserDataManager::RefreshDefaults();
        record->TrackServerResponseEvent(answer.success, answer.response);
    };
}

}  // namespace

const std::vector<std::pair<std::string_view, float>>& UserDataManager::defaults() { return DEFAULTS; }

const std::vector<std::shared_ptr<ServerDataRequest>>& UserDataManager::DataRequests() {
    Init();
    return requests;
}

void UserDataManager::ReInitialize() {
    // Answers already on their way keep their entries alive, and land in them unseen.
    requests.clear();
    ServerDataBaseClass::OnBuffer.Remove(&HandleBuffers);
    initialized = false;
    Init();
}

void UserDataManager::Close() {
    requests.clear();
    ServerDataBaseClass::OnBuffer.Remove(&HandleBuffers);
    initialized = false;
    CLOCK_STARTED = false;
    OnClock.Clear();
    BufferActions.clear();
}

std::shared_ptr<ServerDataRequest> UserDataManager::Find(const base::TypeInfo& type) {
    Init();
    // Classes are compared by the address of their TypeInfo, so asking for a base class does not
    // find the entry of a derived one.
    const auto entry = std::ranges::find_if(requests, [&](const auto& request) { return &request->type() == &type; });
    return entry == requests.end() ? nullptr : *entry;
}

void UserDataManager::RefreshData(const base::TypeInfo& type, float delay, Callback<ServerDataBaseClass> onRefreshed,
                                  base::Shared<::GetQuery> query, bool requireLogin, bool readAnew) {
    ServerDataBaseClass::Buffer(type);
    if (delay > 0) {
        // The delayed call comes back with delay 0 and passes the top of this function again, so
        // the class is announced both now and when the request is sent. The type is held by
        // reference and must outlive the wait.
        QAL::CInvoker::InvokeDelayed([&type, onRefreshed, query, requireLogin,
                                      readAnew] { RefreshData(type, 0, onRefreshed, query, requireLogin, readAnew); },
                                     delay, "");
        return;
    }
    const auto entry = Find(type);
    if (!entry) return;
    entry->Do_Get(
        [entry, onRefreshed, readAnew](bool success, const base::Json&) {
            if (!onRefreshed) return;
            if (!success) return onRefreshed(false, nullptr);
            onRefreshed(true, readAnew ? entry->GetData() : entry->GetObject());
        },
        std::move(query), requireLogin);
}

bool UserDataManager::Listen(const base::TypeInfo& type, const base::Object* owner,
                             Callback<ServerDataBaseClass> onRefresh, bool readAnew) {
    const auto entry = Find(type);
    if (!entry) return false;
    // The steps below are stored in the entry's own event; a shared pointer in them would form a
    // cycle and keep the entry alive for good.
    const std::weak_ptr<ServerDataRequest> weak = entry;
    // The first listener also adds the echo step, once per entry and ahead of any delivery. Its
    // readAnew settles how the echo reads the record from then on.
    if (!std::exchange(entry->addedEvent, true)) {
        entry->callback.Add([weak, readAnew](bool success, const base::Json& answer) {
            const auto self = weak.lock();
            // A failed answer is echoed too, with the record of the last successful one; until
            // there is one, nothing is echoed.
            if (!self || !self->data()) return;
            // An exception is caught here so that it cannot cut off the listeners that come after
            // this step.
            try {
                const auto record = readAnew ? self->GetData() : self->GetObject();
                if (const auto* data = dynamic_cast<const ServerData*>(record.get())) {
                    data->TrackServerResponseEvent(success, answer);
                }
            } catch (const std::exception& error) {
                base::LogError("error in getting data for Server Response event: {}", error.what());
            }
        });
    }
    const auto deliver = [weak, readAnew, onRefresh](bool success, const base::Json&) {
        const auto self = weak.lock();
        if (success && self) onRefresh(true, readAnew ? self->GetData() : self->GetObject());
    };
    if (owner) {
        entry->callback.Add(owner, deliver);
    } else {
        entry->callback.Add(deliver);
    }
    // A stored answer is delivered before Listen returns, so onRefresh must be callable and its
    // owner ready for it during the call.
    if (entry->data()) onRefresh(true, readAnew ? entry->GetData() : entry->GetObject());
    return true;
}

base::Shared<ServerDataBaseClass> UserDataManager::GetCurrentData(const base::TypeInfo& type) {
    const auto entry = Find(type);
    return entry ? entry->GetData() : nullptr;
}

void UserDataManager::Announce(const base::TypeInfo& type) {
    // On first use this attaches HandleBuffers before the class is announced.
    Init();
    ServerDataBaseClass::Buffer(type);
    BufferDefaults();
}

void UserDataManager::SendGet(const base::TypeInfo& type, base::Shared<ServerGet> record, JsonCallback callback,
                              bool updateDefaults) {
    Announce(type);
    std::string path = record->GetRequestURL();
    if (const auto query = record->GetQuery()) path += "?" + query->GetAsUrl();
    WebRequests::RequestHandler::DoGet(path, record->GetRateLimit(), true, false)
        .Then(nullptr, Conclude(record, std::move(callback), updateDefaults));
}

void UserDataManager::SendPost(const base::TypeInfo& type, base::Shared<ServerPost> record, JsonCallback callback,
                               bool updateDefaults) {
    Announce(type);
    base::Json body = record->GetRequestBody();
    if (record->IncludeGameId() && !body.contains("gameId")) body["gameId"] = Settings::TavraSettings::_GameID();
    WebRequests::RequestHandler::DoPost(record->GetRequestURL(), body, record->GetRateLimit())
        .Then(nullptr, Conclude(record, std::move(callback), updateDefaults));
}

void UserDataManager::SendSignedPost(const base::TypeInfo& type, const base::TypeInfo& signer,
                                     base::Shared<ServerPost> record, JsonCallback callback, bool updateDefaults) {
    Announce(type);
    // The key request is an entry of its own outside the registry; the answer holds it and the record alive.
    const auto keyRequest = std::make_shared<ServerDataRequest>(signer);
    // Each signed post fetches a key of its own. Path and body are taken from the record only once
    // the key request is answered, so changes made to the record until then are sent as well.
    keyRequest->Do_Get([keyRequest, &signer, record, callback, updateDefaults](bool, const base::Json& answer) {
        const auto key = std::dynamic_pointer_cast<ServerGetSignerBase>(ReadRecord(signer, answer));
        const base::Json body = key ? key->Sign(record->GetRequestBody()) : record->GetRequestBody();
        WebRequests::RequestHandler::DoPost(record->GetRequestURL(), body, record->GetRateLimit())
            .Then(nullptr, Conclude(record, callback, updateDefaults));
    });
}

void UserDataManager::SendPut(const base::TypeInfo& type, base::Shared<ServerPut> record, JsonCallback callback,
                              bool updateDefaults) {
    Announce(type);
    // A put passes no body: whatever it has to tell the server must be in the path.
    WebRequests::RequestHandler::DoPut(record->GetRequestURL(), record->GetRateLimit())
        .Then(nullptr, Conclude(record, std::move(callback), updateDefaults));
}

void UserDataManager::RefreshDefaults() {
    for (const auto& [name, delay] : DEFAULTS) {
        const base::TypeInfo* type = base::TypeRegistry::FindByFullName(name);
        if (type && type->IsA(base::TypeOf<ServerGet>())) RefreshData(*type, delay);
    }
}

void UserDataManager::BufferDefaults() {
    for (const auto& [name, delay] : DEFAULTS) {
        if (const base::TypeInfo* type = base::TypeRegistry::FindByFullName(name)) ServerDataBaseClass::Buffer(*type);
    }
}

void UserDataManager::RefreshAll() {
    Init();
    QAL::CInvoker::InvokeDelayed(
        [] {
            // The table is copied when the wait ends, so a ReInitialize in between is taken into
            // account, and a change to the table during a Do_Get does not disturb the loop.
            for (const auto& entry : std::vector(requests)) entry->Do_Get(nullptr);
        },
        REFRESH_ALL_WAIT_SECONDS);
    // RefreshAll may be called repeatedly; the flag keeps it from scheduling the clock again until
    // Close resets it.
    if (!std::exchange(CLOCK_STARTED, true)) {
        QAL::CInvoker::InvokeDelayedRepeating([] { OnClock.Raise(); }, ClockTimer, CLOCK_REPETITIONS,
                                              std::string(CLOCK_ID));
    }
}

// Adding a listener does not start the clock; RefreshAll does. Without an owner the listener stays
// until Close.
void UserDataManager::ListenForClock(const base::Object* owner, base::Action<> onClock) {
    if (owner) {
        OnClock.Add(owner, std::move(onClock));
    } else {
        OnClock.Add(std::move(onClock));
    }
}

void UserDataManager::ListenForBuffer(std::vector<const base::TypeInfo*> types,
                                      base::Action<ServerDataBaseClass&> action) {
    // Entries have no owner and outlast ReInitialize, so whatever the action captures has to stay
    // valid until Close.
    BufferActions.push_back({std::move(types), std::move(action)});
}

}  // namespace TavraSDK::API
