#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Material;
class Mesh;
}  // namespace engine

namespace QAL {

/// Where the items of a neat stack go. A stack has `stackSize.x` slots along forward, `y` along up and `z` along right,
/// and its rows grow to both sides of the centre in turn.
class ObjectStackingUtil {
public:
    enum class StackMode { UPWARDS_SIDEWAYS_BACKWARDS, SIDEWAYS_BACKWARDS_UPWARDS };

    static int Capacity(base::Vec3i stackSize);

    /// The place of item number `count`, from 1, in the stack's own space; zero for one that does not fit.
    static base::Vec3 GetObjectPositon(int count, base::Vec3i stackSize, base::Vec3 objectSize, base::Vec3 sizePadding,
                                       StackMode stackMode = StackMode::UPWARDS_SIDEWAYS_BACKWARDS);

    /// Draws `count` items at `transform`, for this frame.
    static void RenderStack(base::Ref<engine::Camera> camera, const engine::SceneObject& transform,
                            const base::Shared<engine::Mesh>& mesh,
                            const std::vector<base::Shared<engine::Material>>& materials, int count,
                            base::Vec3i stackSize, base::Vec3 objectSize, base::Vec3 sizePadding,
                            StackMode stackMode = StackMode::UPWARDS_SIDEWAYS_BACKWARDS);
};

/// Draws a stack of copies of one mesh, where this object was at the last refresh.
class ObjectStackRenderer : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ObjectStackRenderer>& type);

    int maxItems() const { return ObjectStackingUtil::Capacity(stackSize); }
    void SetStackSize(base::Vec3i size);
    void SetCount(int items) { count = items; }
    void RefreshMatrixCache();

    int count = 1;
    ObjectStackingUtil::StackMode stackMode = ObjectStackingUtil::StackMode::UPWARDS_SIDEWAYS_BACKWARDS;
    base::Vec3i stackSize{1};
    base::Vec3 stackPadding;
    base::Vec3 objectSize;
    base::Vec3 objectRotation;  ///< Degrees.
    base::Vec3 objectScale{1};  ///< This object's own scale does not apply.
    base::Shared<engine::Mesh> objectMesh;
    std::vector<base::Shared<engine::Material>> objectMaterials;
    bool alwaysUpdate = false;  ///< Refreshes in every frame, for a stack that moves.

private:
    void OnActivate() override { RefreshMatrixCache(); }
    void LateTick() override;

    std::vector<base::Mat4> matrixCache;
};

}  // namespace QAL
