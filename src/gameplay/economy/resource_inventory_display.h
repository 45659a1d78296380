#pragma once

#include "framework/fx/object_stack.h"
#include "gameplay/economy/resource.h"

namespace QAL {

/// A backpack: draws what an inventory shows as a stack of meshes, without any objects. When that is more than the
/// stack holds, each resource gets its share.
class ResourceInventoryDisplay : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ResourceInventoryDisplay>& type);

    struct RenderData {
        bool draw = true;
        base::Shared<Resource> type;
        base::Shared<engine::Mesh> mesh;
        std::shared_ptr<std::vector<base::Shared<engine::Material>>>
            materials;  ///< Shared by the items of one resource.
        base::Vec3 position;
        base::Vec3 offset;
        base::Quat rotation;
        base::Vec3 scale;
    };

    virtual void SetInventory(base::Ref<EntityResourceInventory> shown);
    virtual void OnContentsChanged();

    ObjectStackingUtil::StackMode stackMode = ObjectStackingUtil::StackMode::UPWARDS_SIDEWAYS_BACKWARDS;
    int columns = 3;
    int rows = 2;
    int stacks = 12;
    base::Vec3 spacing{0.2f};
    base::Ref<EntityResourceInventory> inventory;
    base::Ref<engine::Camera> camera;
    /// What is drawn now. It keeps its memory from one rebuild to the next.
    std::vector<RenderData> inventoryRenderData;

protected:
    void OnCreate() override { inventoryRenderData.reserve(std::max(capacity(), 0)); }
    void OnFirstFrame() override;
    void OnDeactivate() override;
    void LateTick() override;

private:
    int capacity() const { return ObjectStackingUtil::Capacity({rows, stacks, columns}); }
    void AddItems(const base::Shared<Resource>& resource, int count);
};

}  // namespace QAL
