/*
 * Fetches one GET resource and keeps its answer. Do_Get settles the query and, as long as no path
 * is kept, waits until a blank record can name it; Fetch then sends the request, stores a
 * successful answer, raises the listeners and last runs the caller's step. Both hold the request
 * through shared_from_this, so it must be owned by a shared pointer before Do_Get is called.
 */
#include "rewards/data/server_data_request.h"

#include "base/log.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK::API {

ServerDataRequest::ServerDataRequest(const base::TypeInfo& type) { dataType.setChildType(type); }

namespace {

/// An answer as the log may show it: a signing record's key is left out.
base::Json Loggable(const base::TypeInfo& type, base::Json answer) {
    // The answer came in by value, so hiding the key changes neither the stored JSON nor what
    // listeners get.
    if (type.IsA(base::TypeOf<ServerGetSignerBase>()) && answer.is_object() && answer.contains("key")) {
        answer["key"] = "(hidden)";
    }
    return answer;
}

}  // namespace

base::Shared<ServerGet> ServerDataRequest::Blank() {
    return std::dynamic_pointer_cast<ServerGet>(ReadRecord(type(), base::Json::object()));
}

void ServerDataRequest::Do_Get(Step OnGot, base::Shared<::GetQuery> query, bool requireLogin) {
    const base::Shared<ServerGet> blank = Blank();
    if (!blank) {
        base::LogError("The record {} cannot be made without arguments", type().fullName);
        return;
    }
    if (!query) query = blank->GetQuery();
    if (!query) query = cached_Query;
    // The chosen query is kept: for a class without a default query, a call with page=2 makes the
    // next call without a query send page=2 again.
    cached_Query = query;
    if (!_url.empty()) return Fetch(*blank, query, std::move(OnGot), requireLogin);
    // The path is kept for the run, so it is taken only once the record has all that it needs.
    blank->PathReady().Then(nullptr, [self = shared_from_this(), blank, query, OnGot, requireLogin](bool) {
        // Several calls may wait for the path at once; the first to get here sets it and the
        // others reuse it.
        if (self->_url.empty()) self->_url = blank->GetRequestURL();
        self->Fetch(*blank, query, OnGot, requireLogin);
    });
}

void ServerDataRequest::Fetch(const ServerGet& blank, const base::Shared<::GetQuery>& query, Step OnGot,
                              bool requireLogin) {
    const std::string path = query ? _url + "?" + query->GetAsUrl() : _url;
    WebRequests::RequestHandler::DoGet(path, blank.GetRateLimit(), false, requireLogin)
        .Then(nullptr, [self = shared_from_this(), OnGot = std::move(OnGot)](const WebRequests::WebResponse& answer) {
            base::Json read = answer.response;
            if (answer.success) {
                // JSON and record are both replaced before the callback is raised, because
                // listeners read them through GetData or GetObject. A failed answer leaves the
                // earlier ones in place.
                self->_data = answer.response;
                read = WrapList(answer.response);
                // Answers of the sign-in resources carry tokens, and a signing key is a secret too.
                if (Settings::TavraSettings::_DebugMode() && self->type().fullName != "GooglePlayGet" &&
                    self->type().fullName != "GooglePlayTestGet") {
                    base::LogInfo("got data: {}", base::ToText(Loggable(self->type(), read)));
                }
                self->cached_object_data = ReadRecord(self->type(), read);
            }
            self->callback.Raise(answer.success, read);
            if (OnGot) OnGot(answer.success, answer.response);
        });
}

base::Shared<ServerDataBaseClass> ServerDataRequest::GetData() {
    if (!_data) return nullptr;
    cached_object_data = ReadRecord(type(), *_data);
    if (auto* record = dynamic_cast<ServerData*>(cached_object_data.get())) record->OnCreated();
    return cached_object_data;
}

}  // namespace TavraSDK::API
