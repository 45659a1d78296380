#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rewards/data/server_data_request.h"

namespace TavraSDK::API {

/// The rewards client's records: one registered request per GET resource, which keeps the last answer and hands a
/// freshly read record to every reader and listener, and one-off GET, POST and PUT requests for any record. Main
/// thread only.
class UserDataManager {
public:
    template <class T>
    using Callback = base::Action<bool, base::Shared<T>>;
    using JsonCallback = base::Action<bool, const base::Json&>;

    /// The default resources refreshed after sign-in, by full name, with their delays in seconds.
    static const std::vector<std::pair<std::string_view, float>>& defaults();
    /// The registry, built on first use, in registry order.
    static const std::vector<std::shared_ptr<ServerDataRequest>>& DataRequests();
    /// Forgets the registry, its answers and its listeners, and builds it anew.
    static void ReInitialize();
    /// Forgets every record and listener of this run; the next use starts the manager again.
    static void Close();
    /// The entry of a class; null when it has none.
    static std::shared_ptr<ServerDataRequest> Find(const base::TypeInfo& type);

    // Registered resources.

    /// Fetches T again, after `delay` seconds when that is above 0.
    template <class T>
    static void RefreshData(float delay = 0, Callback<T> onRefreshed = nullptr,
                            base::Shared<::GetQuery> query = nullptr, bool requireLogin = true) {
        RefreshData(
            base::TypeOf<T>(), delay,
            [onRefreshed](bool success, const base::Shared<ServerDataBaseClass>& record) {
                if (onRefreshed) onRefreshed(success, std::dynamic_pointer_cast<T>(record));
            },
            std::move(query), requireLogin, true);
    }
    /// By class, login required; hands the entry's last read record.
    static void RefreshData(const base::TypeInfo& type, float delay,
                            Callback<ServerDataBaseClass> onRefreshed = nullptr,
                            base::Shared<::GetQuery> query = nullptr) {
        RefreshData(type, delay, std::move(onRefreshed), std::move(query), true, false);
    }
    /// By class, with or without the login gate.
    static void RefreshData(const base::TypeInfo& type, float delay, Callback<ServerDataBaseClass> onRefreshed,
                            base::Shared<::GetQuery> query, bool requireLogin) {
        RefreshData(type, delay, std::move(onRefreshed), std::move(query), requireLogin, false);
    }

    /// Delivers every successful answer of T while `owner` lives, and a stored one at once. False when T has no
    /// entry.
    template <class T>
    static bool ListenForData(const base::Object* owner, Callback<T> onRefresh) {
        return Listen(
            base::TypeOf<T>(), owner,
            [onRefresh](bool, const base::Shared<ServerDataBaseClass>& record) {
                onRefresh(true, std::dynamic_pointer_cast<T>(record));
            },
            true);
    }
    static bool ListenForData(const base::TypeInfo& type, const base::Object* owner,
                              Callback<ServerDataBaseClass> onRefresh) {
        return Listen(type, owner, std::move(onRefresh), false);
    }

    /// A record read from the stored answer of T; null when there is none.
    template <class T>
    static base::Shared<T> GetCurrentData() {
        return std::dynamic_pointer_cast<T>(GetCurrentData(base::TypeOf<T>()));
    }
    static base::Shared<ServerDataBaseClass> GetCurrentData(const base::TypeInfo& type);
    template <class T>
    static bool HasData() {
        const auto entry = Find(base::TypeOf<T>());
        return entry && entry->data().has_value();
    }

    // One-off requests: nothing is stored. Without a record, a new one is sent.

    /// Sent as a connection check: neither the sign-in nor the connection flags hold it back.
    template <class T>
        requires std::derived_from<T, ServerGet>
    static void Get(base::Shared<T> instance, JsonCallback callback = nullptr, bool updateDefaults = false) {
        SendGet(base::TypeOf<T>(), instance ? instance : base::MakeShared<T>(), std::move(callback), updateDefaults);
    }
    template <class T>
        requires std::derived_from<T, ServerGet>
    static void Get(JsonCallback callback = nullptr, bool updateDefaults = false) {
        Get<T>(nullptr, std::move(callback), updateDefaults);
    }

    /// Adds "gameId" unless the body has one or the record switched it off; a signed post fetches its key first.
    template <class T>
        requires std::derived_from<T, ServerPost>
    static void Post(base::Shared<T> instance, JsonCallback callback = nullptr, bool updateDefaults = false) {
        auto record = instance ? instance : base::MakeShared<T>();
        if constexpr (std::derived_from<T, ServerPostSigned>) {
            SendSignedPost(base::TypeOf<T>(), base::TypeOf<ServerGetSigner<T>>(), record, std::move(callback),
                           updateDefaults);
        } else {
            SendPost(base::TypeOf<T>(), record, std::move(callback), updateDefaults);
        }
    }
    template <class T>
        requires std::derived_from<T, ServerPost>
    static void Post(JsonCallback callback = nullptr, bool updateDefaults = false) {
        Post<T>(nullptr, std::move(callback), updateDefaults);
    }
    /// The same post, its answer read into a J.
    template <class T, class J>
    static void Post(base::Shared<T> instance, Callback<J> callback, bool updateDefaults = false) {
        Post<T>(
            instance,
            [callback](bool success, const base::Json& answer) {
                if (callback) callback(success, success ? ReadRecord<J>(answer) : nullptr);
            },
            updateDefaults);
    }
    template <class T, class J>
    static void Post(Callback<J> callback, bool updateDefaults = false) {
        Post<T, J>(nullptr, std::move(callback), updateDefaults);
    }

    template <class T>
        requires std::derived_from<T, ServerPut>
    static void Put(base::Shared<T> instance, JsonCallback callback = nullptr, bool updateDefaults = false) {
        SendPut(base::TypeOf<T>(), instance ? instance : base::MakeShared<T>(), std::move(callback), updateDefaults);
    }
    template <class T>
        requires std::derived_from<T, ServerPut>
    static void Put(JsonCallback callback = nullptr, bool updateDefaults = false) {
        Put<T>(nullptr, std::move(callback), updateDefaults);
    }

    // Defaults, clock and buffer.

    /// Refreshes the default resources, each after its delay, login required.
    static void RefreshDefaults();
    /// Announces a request for each default resource.
    static void BufferDefaults();
    /// Fetches every registered resource after half a second, and starts the clock.
    static void RefreshAll();
    /// Runs `onClock` every second once the clock runs, while `owner` lives.
    static void ListenForClock(const base::Object* owner, base::Action<> onClock);
    /// Runs `action` whenever a record of one of `types` is about to be requested.
    static void ListenForBuffer(std::vector<const base::TypeInfo*> types, base::Action<ServerDataBaseClass&> action);

    static constexpr float ClockTimer = 1;
    static constexpr float REFRESH_ALL_WAIT_SECONDS = 0.5f;

private:
    static void RefreshData(const base::TypeInfo& type, float delay, Callback<ServerDataBaseClass> onRefreshed,
                            base::Shared<::GetQuery> query, bool requireLogin, bool readAnew);
    static bool Listen(const base::TypeInfo& type, const base::Object* owner, Callback<ServerDataBaseClass> onRefresh,
                       bool readAnew);
    static void SendGet(const base::TypeInfo& type, base::Shared<ServerGet> record, JsonCallback callback,
                        bool updateDefaults);
    static void SendPost(const base::TypeInfo& type, base::Shared<ServerPost> record, JsonCallback callback,
                         bool updateDefaults);
    static void SendSignedPost(const base::TypeInfo& type, const base::TypeInfo& signer,
                               base::Shared<ServerPost> record, JsonCallback callback, bool updateDefaults);
    static void SendPut(const base::TypeInfo& type, base::Shared<ServerPut> record, JsonCallback callback,
                        bool updateDefaults);
    static void Announce(const base::TypeInfo& type);
};

}  // namespace TavraSDK::API
