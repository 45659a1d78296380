/*
 * Rebuilds a list of drawable items when the shown inventory reports a change, and draws that list
 * in LateTick. SetInventory moves the subscription and rebuilds at once; OnContentsChanged divides
 * the room among the resources, and AddItems turns each count into posed copies of the resource's
 * backpack model. LateTick reads only the list and the object's transform, so the inventory isn't
 * consulted between changes.
 */
#include "gameplay/economy/resource_inventory_display.h"

#include "base/reflection/type_builder.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "framework/util/camera_utility.h"
#include "gameplay/character/base_character.h"

namespace QAL {

using base::Ref;
using base::Shared;
using base::Vec3;

void ResourceInventoryDisplay::Describe(base::TypeBuilder<ResourceInventoryDisplay>& type) {
    using Self = ResourceInventoryDisplay;
    type.Field("stackMode", &Self::stackMode).Field("columns", &Self::columns).Field("rows", &Self::rows);
    type.Field("stacks", &Self::stacks).Field("spacing", &Self::spacing);
}

void ResourceInventoryDisplay::OnFirstFrame() {
    camera = CameraUtility::mainCamera();
    if (const auto carrier = GetComponentInParent<GameCharacter>()) SetInventory(carrier->resourceInventory);
}

void ResourceInventoryDisplay::OnDeactivate() {
    if (inventory) inventory->onDisplayedContentsChanged.RemoveAll(this);
}

void ResourceInventoryDisplay::SetInventory(Ref<EntityResourceInventory> shown) {
    // Without this the former inventory would go on triggering rebuilds of a list that no longer
    // shows it.
    if (inventory) inventory->onDisplayedContentsChanged.RemoveAll(this);
    inventory = shown;
    inventory->onDisplayedContentsChanged.Add(this, &ResourceInventoryDisplay::OnContentsChanged);
    OnContentsChanged();
}

void ResourceInventoryDisplay::OnContentsChanged() {
    inventoryRenderData.clear();
    const double total = inventory->totalItems();
    for (const auto& content : inventory->displayedContents) {
        const double amount = content->amount();
        // With room for 72 and 100 items in all, 30 of one kind give 21.6, floored to 21; the 1
        // added below makes 22, so even a tiny share can get an item. ceil(amount) keeps the added
        // 1 from showing more than there is, and room stops the rounded-up shares from overfilling
        // the stack.
        const double share = std::floor(total > capacity() ? static_cast<float>(amount) / total * capacity() : amount);
        const double room = capacity() - std::ssize(inventoryRenderData);
        const int count = base::TruncateToInt(std::min({std::ceil(amount), share + 1, room}));
        if (count > 0) AddItems(content->data(), count);
    }
}

void ResourceInventoryDisplay::AddItems(const Shared<Resource>& resource, int count) {
    constexpr float CELL_SIZE = 0.3f;
    constexpr float ITEM_SIZE = 0.4f;
    const auto model = resource->backpackModel->GetComponentInChildren<engine::MeshRenderer>(engine::Inactive::Include);
    const Vec3 size = model->mesh->bounds().size;
    // The longest side is scaled to ITEM_SIZE: a mesh of 2 by 1 by 1 with a model scale of 1 gets
    // 0.4 / 2 = 0.2.
    RenderData item{.type = resource,
                    .mesh = model->mesh,
                    .materials = std::make_shared<std::vector<Shared<engine::Material>>>(model->sharedMaterials()),
                    .offset = resource->backpackModelOffset,
                    .rotation = base::FromEuler(resource->backpackModelRotation),
                    .scale = Vec3(ITEM_SIZE / std::max({size.x, size.y, size.z}) * resource->backpackModelScale)};
    for (; count > 0; --count) {
        // The index counts from 1 and goes on from the items of earlier resources, so all kinds
        // share one stack.
        item.position = ObjectStackingUtil::GetObjectPositon(
            static_cast<int>(inventoryRenderData.size()) + 1, {rows, stacks, columns},
            Vec3(CELL_SIZE * resource->backpackModelScale), spacing, stackMode);
        inventoryRenderData.push_back(item);
    }
}

void ResourceInventoryDisplay::LateTick() {
    for (const RenderData& item : inventoryRenderData) {
        if (!item.draw) continue;
        const Vec3 position = object().TransformPoint(item.position) + object().rotation() * item.offset;
        const base::Mat4 pose = base::Trs(position, object().rotation() * item.rotation, item.scale);
        for (int submesh = 0; const auto& material : *item.materials)
            engine::Graphics::DrawMesh(item.mesh, submesh++, material, pose, 0, camera);
    }
}

}  // namespace QAL
