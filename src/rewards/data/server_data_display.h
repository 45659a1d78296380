#pragma once

#include <string>

#include "rewards/data/data_listener.h"
#include "rewards/settings/child_type_reference.h"

namespace engine {
class SceneObject;
}

namespace TavraSDK::API {

/// Shows one display operation of a record on its own object, so that a screen needs no code to show a record:
///
///     Balance: {Label: {}, ServerDataDisplay: {record: TavraSDK.User, operation: Get_Balance}}
///
/// A `Get_` operation that gives text writes the object's label, and one that gives a number its slider, or else
/// its label; one that gives a flag switches `target` (the object itself unless set) on or off. An operation that takes
/// a component, such as `Assign_` with a raw image or `SubscribeButton_` with a button, gets that component of the
/// object. With `record` set, every answer of that registered resource is shown; without it, whoever has a record calls
/// `Refresh`, as a list does for its rows.
class ServerDataDisplay : public DataListener<ServerDataBaseClass> {
public:
    static void Describe(base::TypeBuilder<ServerDataDisplay>& type);

    /// Gives `record` to every display under `root`, switched on or not, that names no resource of its own: how a
    /// row shows the record it stands for.
    static void ShowIn(const engine::SceneObject& root, const base::Shared<ServerDataBaseClass>& record);

    /// Fetches the named resource again when `ifTrue`, login required.
    void RefreshData(bool ifTrue);

    ChildTypeReference<ServerGet> record;
    std::string operation;  ///< The name of a described operation of the record.
    base::Ref<engine::SceneObject> target;

protected:
    void OnCreate() override;
    void OnRefresh(const base::Shared<ServerDataBaseClass>& data) override;

private:
    void Show(const base::Value& result);
    void Give(const base::MethodInfo& method, const base::Value& data);
};

}  // namespace TavraSDK::API
