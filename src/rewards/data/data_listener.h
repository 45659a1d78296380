#pragma once

#include "base/reflection/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/media/url_handler.h"

namespace TavraSDK::API {

/// A scene component that shows one record: it keeps the last one delivered, runs `OnFirstLoad` once and `OnRefresh`
/// on every delivery, and raises `OnRefreshedEvent`. Whoever has a record calls `Refresh`.
template <class T>
    requires std::derived_from<T, ServerDataBaseClass>
class DataListener : public engine::Component {
public:
    static void Describe(base::TypeBuilder<DataListener>& type) {
        type.template Base<engine::Component>()
            .Field("RefreshOnEnable", &DataListener::RefreshOnEnable)
            .Field("OnRefreshedEvent", &DataListener::OnRefreshedEvent)
            .Method("Refresh", [](DataListener& listener) { listener.Refresh(); })
            .Method("HandleLink", [](DataListener& listener) { listener.HandleLink(); });
    }

    /// Delivers `data`, or again the record held, when given none.
    void Refresh(base::Shared<T> data = nullptr) {
        if (data) Data = std::move(data);
        if (!first_refresh && Data) {
            first_refresh = true;
            OnFirstLoad(Data);
        }
        if (!Data) return;
        OnRefresh(Data);
        OnRefreshedEvent.Raise(Data);
    }

    /// Opens the record's link through the scene's link router.
    void HandleLink(const T& data) { UrlHandler::HandleUrl(data.GetLink()); }
    /// The same with the record held; nothing while there is none.
    void HandleLink() {
        if (Data) HandleLink(*Data);
    }

    /// Deliver the held record again whenever the component comes on.
    bool RefreshOnEnable = true;
    /// The last record delivered; not saved with the scene.
    base::Shared<T> Data;
    engine::WiredEvent<base::Shared<T>> OnRefreshedEvent;

protected:
    virtual void OnFirstLoad(const base::Shared<T>& /*data*/) {}
    virtual void OnRefresh(const base::Shared<T>& data) = 0;
    /// Every second once the data manager's clock runs.
    virtual void OnClock() {}

    void OnCreate() override {
        UserDataManager::ListenForClock(this, [this] { OnClock(); });
    }
    void OnActivate() override {
        if (RefreshOnEnable && Data) Refresh();
    }

private:
    bool first_refresh = false;
};

/// A data listener bound to the registered resource T: every successful answer of T reaches it while it lives.
template <class T>
    requires std::derived_from<T, ServerGet>
class ServerDataListener : public DataListener<T> {
public:
    static void Describe(base::TypeBuilder<ServerDataListener>& type) {
        type.template Base<DataListener<T>>().Method("RefreshData", &ServerDataListener::RefreshData);
    }

    /// Fetches T again when `ifTrue`, login required.
    void RefreshData(bool ifTrue) {
        if (ifTrue) UserDataManager::RefreshData<T>(0);
    }

protected:
    void OnCreate() override {
        DataListener<T>::OnCreate();
        const bool listening = UserDataManager::ListenForData<T>(
            this, [this](bool, const base::Shared<T>& record) { this->Refresh(record); });
        if (!listening) {
            base::LogError("Server Data does not make a request data of type {}", base::TypeOf<T>().fullName);
        }
        if (auto current = UserDataManager::GetCurrentData<T>()) this->Refresh(std::move(current));
    }
};

}  // namespace TavraSDK::API
