/*
 * Describes resources to the type system, checks their backpack models when the database is
 * created, and turns them into spawned objects or flying items. The transfer animation and the
 * spawn helpers first resolve a reference to its Resource and then read the model templates from
 * it. The checks only log, so a resource that draws a warning stays in the list.
 */
#include "gameplay/economy/resource.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/sprite.h"
#include "framework/util/list_extensions.h"

namespace QAL {

void Resource::Describe(base::TypeBuilder<Resource>& type) {
    type.Base<BaseScriptableType>().Field("name", &Resource::displayName);
    type.Field("worldModels", &Resource::worldModels).Field("backpackModel", &Resource::backpackModel);
    type.Field("backpackModelRotation", &Resource::backpackModelRotation);
    type.Field("backpackModelOffset", &Resource::backpackModelOffset);
    type.Field("backpackModelScale", &Resource::backpackModelScale).Field("icon", &Resource::icon);
}

TransferModel Resource::transferModel() const {
    // The values are matched by position: offset and rotation share a type, so swapping them would
    // still compile.
    return {backpackModel, backpackModelOffset, backpackModelRotation, base::Vec3(backpackModelScale)};
}

void ResourceDatabase::OnCreate() {
    BaseScriptableTypeDatabase::OnCreate();
    for (const base::Shared<Resource>& resource : list) {
        if (!resource->backpackModel) {
            // The NONE entry may go without a model, but if it has one, that model is still
            // checked for a mesh.
            if (resource->type == ResourceReference::NONE) continue;
            base::LogWarning("WARNING: The resource '{}' has no backpack model set and is going to cause errors",
                             resource->type);
        } else if (!resource->backpackModel->GetComponentInChildren<engine::MeshRenderer>()) {
            base::LogWarning(
                "WARNING: The resource '{}' has no meshes on its backpack model and is going to cause errors",
                resource->type);
        }
    }
}

void ResourceDatabase::LogReferenceComparisons() {
    const ResourceReference none;
    const ResourceReference alsoNone;
    const ResourceReference other("NULL");
    const auto log = [](std::string_view heading, std::initializer_list<bool> answers) {
        base::Log(base::LogLevel::Info, heading);
        for (const bool answer : answers) base::Log(base::LogLevel::Info, base::BoolText(answer));
    };
    // Text is tried on both sides of the operator, since the two orders can resolve to different
    // overloads. A default reference is expected to equal the text NONE, while NULL counts as an
    // ordinary id that differs from it.
    log("Pass:", {none == "NONE", "NONE" == none, none == alsoNone, alsoNone == none, none != other, other != none});
    log("Fail:", {none != "NONE", "NONE" != none, none != alsoNone, none == other, other == none, none == "NULL",
                  "NULL" == none});
}

void EntityResourceInventory::MakeTransferAnimation(const Quantity& quantity, Place fromPosition, Place toPosition,
                                                    TransferOptions options) {
    Core::BaseFXManager::MakeResourceTransfer(quantity.data()->transferModel(), quantity.amount(), fromPosition,
                                              toPosition, std::move(options));
}

base::Ref<engine::SceneObject> ResourceUtility::SpawnResourceMainModel(const ResourceReference& reference) {
    return Instantiate(reference.data()->firstWorldModel());
}

base::Ref<engine::SceneObject> ResourceUtility::SpawnResourceRandomWorldModel(const ResourceReference& reference) {
    // A new pick is made on each call, so one reference can give different models, whereas the
    // main model is the first in the list.
    return Instantiate(IListExtensions::RandomItem(reference.data()->worldModels));
}

}  // namespace QAL
