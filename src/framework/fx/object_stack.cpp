/*
 * Works out the slots of a stack of equal items and draws it in two ways. RenderStack computes
 * each place and draws item by item for the current frame, while ObjectStackRenderer keeps world
 * matrices in a cache and draws them with one instanced call per material. The cache follows the
 * object and the layout fields only at a refresh: on activation, on SetStackSize, on request, or
 * in each frame with alwaysUpdate.
 */
#include "framework/fx/object_stack.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace QAL {
namespace {

using base::Vec3;
using base::Vec3i;

/// 0, +1, -1, +2, -2 and so on.
int SideOffset(int index) { return index % 2 == 1 ? (index + 1) / 2 : -index / 2; }

}  // namespace

int ObjectStackingUtil::Capacity(Vec3i stackSize) {
    // Negative sizes count as 0, or two of them would multiply to a positive capacity: (-2, -3, 4)
    // would give 24. Doubles keep the product of large sizes from overflowing an int.
    const glm::dvec3 size = glm::max(stackSize, 0);
    return base::TruncateToInt(size.x * size.y * size.z);
}

Vec3 ObjectStackingUtil::GetObjectPositon(int count, Vec3i stackSize, Vec3 objectSize, Vec3 sizePadding,
                                          StackMode stackMode) {
    // Also guards the divisions below, since a stack with a size of 0 along one axis has capacity
    // 0.
    if (count < 1 || count > Capacity(stackSize)) return {};

    // Splits the index like a number with mixed digits. In a (2, 3, 4) stack, item 12 has index
    // 11: upwards first gives up 2, forward 1, right 1, and the other mode gives forward 1, right
    // 1, up 1.
    int rest = count - 1;
    const auto take = [&rest](int slots) { return std::exchange(rest, rest / slots) % slots; };
    const bool upwardsFirst = stackMode == StackMode::UPWARDS_SIDEWAYS_BACKWARDS;
    const int column = upwardsFirst ? take(stackSize.y) : 0;
    const int forward = take(stackSize.x);
    const int right = take(stackSize.z);
    // What rest holds after the two sideways digits is the layer, and the capacity check keeps it
    // below stackSize.y.
    const int up = upwardsFirst ? column : rest;
    return (objectSize + sizePadding) * Vec3(SideOffset(right), up, SideOffset(forward));
}

void ObjectStackingUtil::RenderStack(base::Ref<engine::Camera> camera, const engine::SceneObject& transform,
                                     const base::Shared<engine::Mesh>& mesh,
                                     const std::vector<base::Shared<engine::Material>>& materials, int count,
                                     Vec3i stackSize, Vec3 objectSize, Vec3 sizePadding, StackMode stackMode) {
    for (int item = 1; item <= count; ++item) {
        const Vec3 place =
            transform.TransformPoint(GetObjectPositon(item, stackSize, objectSize, sizePadding, stackMode));
        const base::Mat4 matrix = base::Trs(place, transform.rotation(), transform.localScale());
        for (int submesh = 0; const auto& material : materials) {
            engine::Graphics::DrawMesh(mesh, submesh++, material, matrix, 0, camera);
        }
    }
}

void ObjectStackRenderer::Describe(base::TypeBuilder<ObjectStackRenderer>& type) {
    type.Field("count", &ObjectStackRenderer::count).Field("stackMode", &ObjectStackRenderer::stackMode);
    type.Field("stackSize", &ObjectStackRenderer::stackSize).Field("stackPadding", &ObjectStackRenderer::stackPadding);
    type.Field("objectSize", &ObjectStackRenderer::objectSize);
    type.Field("objectRotation", &ObjectStackRenderer::objectRotation);
    type.Field("objectScale", &ObjectStackRenderer::objectScale).Field("objectMesh", &ObjectStackRenderer::objectMesh);
    type.Field("objectMaterials", &ObjectStackRenderer::objectMaterials);
    type.Field("alwaysUpdate", &ObjectStackRenderer::alwaysUpdate);
    type.Method("SetCount", &ObjectStackRenderer::SetCount);
}

void ObjectStackRenderer::SetStackSize(Vec3i size) {
    stackSize = size;
    RefreshMatrixCache();
}

void ObjectStackRenderer::RefreshMatrixCache() {
    const base::Quat rotation = object().rotation() * base::FromEuler(objectRotation);
    matrixCache.resize(maxItems());
    for (int item = 0; base::Mat4 & matrix : matrixCache) {
        const Vec3 place = ObjectStackingUtil::GetObjectPositon(++item, stackSize, objectSize, stackPadding, stackMode);
        matrix = base::Trs(object().TransformPoint(place), rotation, objectScale);
    }
}

void ObjectStackRenderer::LateTick() {
    if (objectMaterials.empty()) return;
    if (alwaysUpdate) RefreshMatrixCache();
    if (count <= 0) return;
    // The cache has a matrix for each slot, so a new count needs no refresh. A count above the
    // capacity shows a full stack: with 9 items in (2, 3, 1), the first 6 matrices are drawn.
    const auto shown = std::span(matrixCache).first(std::min<size_t>(count, matrixCache.size()));
    for (int submesh = 0; const auto& material : objectMaterials) {
        engine::Graphics::DrawMeshInstanced(objectMesh, submesh++, material, shown);
    }
}

}  // namespace QAL
