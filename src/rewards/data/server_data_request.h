#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/json.h"
#include "rewards/data/record_reading.h"
#include "rewards/data/server_data.h"
#include "rewards/settings/child_type_reference.h"

namespace TavraSDK::API {

/// One GET resource of the data manager: fetches it on demand, keeps the last successful answer as JSON, and reads
/// a new record from it for every reader, so that no two readers share one.
class ServerDataRequest : public std::enable_shared_from_this<ServerDataRequest> {
public:
    using Step = base::Action<bool, const base::Json&>;

    explicit ServerDataRequest(const base::TypeInfo& type);

    /// Fetches the resource: with `query`, else the record's default query, else the query used last.
    void Do_Get(Step OnGot, base::Shared<::GetQuery> query = nullptr, bool requireLogin = true);

    /// A new record read from the stored answer; null when there is none.
    base::Shared<ServerDataBaseClass> GetData();
    template <class T>
    base::Shared<T> GetData() {
        return std::dynamic_pointer_cast<T>(GetData());
    }
    /// The record read last.
    const base::Shared<ServerDataBaseClass>& GetObject() const { return cached_object_data; }
    base::Shared<ServerDataBaseClass> dataObject() { return GetData(); }

    const base::TypeInfo& type() { return *dataType.childType(); }
    std::string name() { return type().name; }
    /// The last stored answer, as it came.
    const std::optional<base::Json>& data() const { return _data; }

    ChildTypeReference<ServerGet> dataType;
    /// Run on every answer, in order: the echo step, then the listeners. Owner-bound steps go with their owners.
    base::Event<bool, const base::Json&> callback;
    bool addedEvent = false;

private:
    /// A new record of the class, for its path, query and rate limit.
    base::Shared<ServerGet> Blank();
    /// Sends the GET of the kept path.
    void Fetch(const ServerGet& blank, const base::Shared<::GetQuery>& query, Step OnGot, bool requireLogin);

    std::string _url;
    std::optional<base::Json> _data;
    base::Shared<ServerDataBaseClass> cached_object_data;
    base::Shared<::GetQuery> cached_Query;
};

}  // namespace TavraSDK::API
