#pragma once

#include "base/ordered_map.h"
#include "framework/core/singletons.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace QAL {

enum class PerItemCallbackTiming { ON_BEGIN, ON_FINISH };

/// What a transfer does besides flying.
struct TransferOptions {
    bool playHaptics = true;
    base::Action<> callback;  ///< After the last landing.
    base::Action<> perItemCallback;
    PerItemCallbackTiming perItemCallbackTiming = PerItemCallbackTiming::ON_FINISH;
    /// When off, nothing is seen or felt, but the callbacks keep their times.
    bool render = true;
};

/// Small copies of a mesh that fly, one after another, on an arc from one object to another. They are no scene
/// objects: all copies of a mesh are one instanced draw.
class TransferAnimation : public SafeInstancedManagerBehaviour<TransferAnimation> {
public:
    using PerItemCallbackTiming = QAL::PerItemCallbackTiming;
    using Materials = std::vector<base::Shared<engine::Material>>;

    /// The pose of the model within one flying item.
    struct PositionRotationScale {
        base::Vec3 position;
        base::Quat rotation;
        base::Vec3 scale{1};
    };

    /// Flies `amount` items, rounded up and at most `MAX_DISPLAY_ITEMS`. Without any, no callback runs. When either end
    /// is destroyed meanwhile, its last position serves.
    static void CreateAnimation(const base::Shared<engine::Mesh>& mesh, const Materials& materials,
                                const PositionRotationScale& localPosition, double amount,
                                base::Ref<engine::SceneObject> fromPos, base::Ref<engine::SceneObject> toPos,
                                TransferOptions options = {});

    /// The even scale that fits the mesh's largest dimension into `maxWorldSize`. When x and y tie, z counts.
    static base::Vec3 FindMeshScale(const engine::Mesh& mesh, float maxWorldSize);
    /// A parabolic approximation, good from -3 pi to 3 pi.
    static float FastSin(float x);

    static float animationTime();
    static float animationHeight();
    static float animationRotation();

    /// What an inspector shows at this object: the number of meshes, and of items for each.
    std::string OnEditorDraw() const;

    static inline int MAX_DISPLAY_ITEMS = 32;

private:
    /// One flying copy.
    struct RenderData {
        bool finished = false;
        bool draw = false;
        Materials materials;
        base::Mat4 localMatrix;
        base::Mat4 worldMatrix;
    };
    struct Transfer;

    static void Launch(const std::shared_ptr<Transfer>& transfer, size_t index);
    static void Land(Transfer& transfer, size_t index);

    void OnCreate() override;
    void LateTick() override;

    base::OrderedMap<base::Shared<engine::Mesh>, std::vector<std::shared_ptr<RenderData>>> renderBatches;
    std::vector<base::Mat4> _matrices;
};

}  // namespace QAL
