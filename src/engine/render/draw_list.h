#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// What one view sees, collected in any order and then sorted into batches. It knows nothing of GL, and it keeps its
/// memory from one picture to the next.
class DrawList {
public:
    enum class Pass : uint8_t { Surface, Outline, CastShadow, BlobShadow };

    /// What all copies of one draw call share.
    struct State {
        Pass pass = Pass::Surface;
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;  ///< Null except for surfaces.
        int submesh = 0;
        int queue = 0;
        float outlineWidth = 0;
        bool isOutlined = false;
        bool isMirrored = false;

        auto operator<=>(const State&) const = default;
    };

    /// One copy, as the vertex shader reads it.
    struct Instance {
        std::array<base::Vec4, 3> rows;
        base::Color tint;  ///< For a cast shadow, `r` is the height of its ground.
    };

    struct Batch {
        State state;
        size_t firstInstance = 0;
        size_t instanceCount = 0;
    };

    void Begin(const CameraView& view, const Light& light);
    const CameraView& view() const { return _view; }
    const Light& light() const { return _light; }
    bool Sees(const base::Bounds& worldBounds) const;

    /// Blended things are drawn from far to near by their `sortPoint`, and in the order given where that is the same.
    void AddSurface(const Mesh& mesh, int submesh, const Material& material, const base::Mat4& matrix, base::Color tint,
                    base::Vec3 sortPoint, bool isOutlined = false);
    /// `width` is a share of the picture's height. No outline is drawn over a surface that was added as outlined.
    void AddOutline(const Mesh& mesh, const base::Mat4& matrix, base::Color color, float width, int queue);
    /// These two do their own culling, since a shadow may be in view when its object is not.
    void AddBlobShadow(const Mesh& mesh, const base::Mat4& matrix, const base::Bounds& worldBounds, float ground);
    void AddCastShadow(const Mesh& mesh, const base::Mat4& matrix, const base::Bounds& worldBounds, float ground);

    /// Puts everything in drawing order and fills `batches` and `instances`. Opaque copies go from near to far, within
    /// a batch and from batch to batch, so that less of what lies behind is shaded only to be covered.
    void Finish();
    std::span<const Batch> batches() const { return _batches; }
    std::span<const Instance> instances() const { return _sortedInstances; }

    /// How far a shadow moves along the ground for each unit of height.
    base::Vec3 shadowSlope() const { return _shadowSlope; }

private:
    /// In place of the distance of what needs no sorting by it.
    static constexpr float OPAQUE = -1;

    struct Item {
        State state;
        float distance = OPAQUE;
        float nearness = 0;  ///< For opaque items: the square of the distance, which sorts the same.
        uint32_t instance = 0;
    };

    void Add(State state, const base::Mat4& matrix, base::Color tint, float distance = OPAQUE);
    void OrderOpaqueBatches();

    CameraView _view;
    Light _light;
    base::Vec3 _shadowSlope;
    std::array<base::Vec4, 6> _frustum;
    std::vector<Item> _items;
    std::vector<Instance> _instances;
    std::vector<Instance> _sortedInstances;
    std::vector<Batch> _batches;
    struct BatchOrder {
        bool isOpaque = false;
        float nearness = 0;  ///< Of its nearest copy.
    };
    std::vector<BatchOrder> _batchOrder;
    std::vector<uint32_t> _order;
    std::vector<Batch> _orderedBatches;
};

}  // namespace engine
