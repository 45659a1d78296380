/*
 * Runs a record's operation, looked up by name, and shows the outcome on the scene object that
 * carries the display. A display that names a resource subscribes to it in OnCreate; one that
 * names none depends on ShowIn or another caller to hand it a record. For each record OnRefresh
 * goes one of two ways: Give passes a fitting component of the object to the operation, or Show
 * turns the operation's result into an active flag, a slider value or a label text.
 */
#include "rewards/data/server_data_display.h"

#include <cmath>

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "rewards/data/record_reading.h"

namespace TavraSDK::API {
namespace {

// For numeric kinds only: when the type has no getFloat, getInteger is called without a further
// test.
double Number(const base::Value& value) {
    const base::TypeInfo& type = *value.type;
    return type.getFloat ? type.getFloat(value.address) : static_cast<double>(type.getInteger(value.address));
}

}  // namespace

void ServerDataDisplay::Describe(base::TypeBuilder<ServerDataDisplay>& type) {
    type.Base<DataListener<ServerDataBaseClass>>()
        .Field("record", &ServerDataDisplay::record)
        .Field("operation", &ServerDataDisplay::operation)
        .Field("target", &ServerDataDisplay::target)
        .Method("RefreshData", &ServerDataDisplay::RefreshData);
}

void ServerDataDisplay::ShowIn(const engine::SceneObject& root, const base::Shared<ServerDataBaseClass>& record) {
    // Inactive displays are included because a false flag may have switched off a display's own
    // object, and the next record must be able to switch it on again.
    for (const base::Ref<ServerDataDisplay>& display :
         root.GetComponentsInChildren<ServerDataDisplay>(engine::Inactive::Include)) {
        if (display->record.ChildTypeString().empty()) display->Refresh(record);
    }
}

void ServerDataDisplay::RefreshData(bool ifTrue) {
    if (const base::TypeInfo* type = record.childType(); ifTrue && type) UserDataManager::RefreshData(*type, 0);
}

void ServerDataDisplay::OnCreate() {
    DataListener::OnCreate();
    if (record.ChildTypeString().empty()) return;
    const base::TypeInfo* type = record.childType();
    // The test of type comes first so that a null is not dereferenced here; as a false result
    // returns below, it also covers the use in GetCurrentData.
    const bool listening =
        type && UserDataManager::ListenForData(*type, this, [this](bool, const auto& data) { Refresh(data); });
    if (!listening) {
        base::LogError("Server Data does not make a request data of type {}", record.ChildTypeString());
        return;
    }
    if (auto current = UserDataManager::GetCurrentData(*type)) Refresh(std::move(current));
}

void ServerDataDisplay::OnRefresh(const base::Shared<ServerDataBaseClass>& data) {
    const base::Value value = base::ValueOf(*data);
    const base::MethodInfo* method = value.type->FindMethod(operation);
    // An operation that takes an argument is sorted out before evaluate is tried, because evaluate
    // is called with a null argument here.
    if (!method) {
        base::LogError("{} has no display operation '{}' for {}", value.type->fullName, operation, object().path());
    } else if (method->argumentType) {
        Give(*method, value);
    } else if (method->evaluate) {
        const base::OwnedValue result = method->evaluate(value.address, nullptr);
        Show(result);
    } else {
        base::LogError("{}.{} shows nothing: it gives nothing back", value.type->fullName, operation);
    }
}

void ServerDataDisplay::Show(const base::Value& result) {
    switch (result.type->kind) {
        case base::TypeKind::Bool: {
            engine::SceneObject& shown = target ? *target : object();
            shown.SetActive(*result.As<bool>());
            return;
        }
        case base::TypeKind::Integer:
        case base::TypeKind::Float:
            // A number reaches the label only when the object has no slider: 7 sets the slider to
            // 7.0 if there is one and is otherwise written as text.
            if (const base::Ref<engine::Slider> slider = object().GetComponent<engine::Slider>()) {
                // A share of nothing (no tasks, no quests) is not a number: the bar shows none of it done.
                const double value = Number(result);
                return slider->setValue(std::isnan(value) ? 0.0f : static_cast<float>(value));
            }
            [[fallthrough]];
        case base::TypeKind::Text:
            if (const base::Ref<engine::Label> label = object().GetComponent<engine::Label>()) {
                label->text = TextForm(result);
            } else {
                base::LogError("{} shows text, but has no label", object().path());
            }
            return;
        default: base::LogError("{} cannot show a {}", object().path(), result.type->name);
    }
}

void ServerDataDisplay::Give(const base::MethodInfo& method, const base::Value& data) {
    const base::TypeInfo& wanted = method.argumentType();
    if (wanted.fromObject) {
        // fromObject gives null for a component that does not fit, so the first fitting one is
        // used and the rest are left alone.
        for (const base::Ref<base::Object>& component : object().GetComponents<base::Object>()) {
            if (void* argument = wanted.fromObject(component.get())) return method.invoke(data.address, argument);
        }
    }
    base::LogError("{} needs a {} on {}", operation, wanted.name, object().path());
}

}  // namespace TavraSDK::API
