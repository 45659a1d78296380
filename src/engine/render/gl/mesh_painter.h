#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/mesh_shaders.h"

namespace engine::gl {

/// Turns the batches of a finished `DrawList` into draw calls on the current target.
class MeshPainter {
public:
    void Paint(const DrawList& list);
    /// Draws one triangle of each batch, with its shader and state: the programs that painting the list needs are
    /// built, and a software driver compiles them for those states, as it does at a program's first draw.
    void Rehearse(const DrawList& list);

private:
    /// Compiles the shader at its first use, and gives it the view and the light.
    const MeshShader& Use(MeshShaderKind kind, const DrawList& list);
    void SetUpPass(const DrawList::State& state, const DrawList& list);
    void SetUpSurface(const Material& material, const DrawList& list);
    /// Only the first triangle of the first copy when `isWhole` is false.
    void Draw(const DrawList& list, bool isWhole);
    void DrawCopies(const DrawList::State& state, size_t firstInstance, size_t count, bool isWhole) const;

    std::array<std::optional<MeshShader>, MESH_SHADER_COUNT> _shaders;
    Buffer _instances{GL_ARRAY_BUFFER};
    /// The last shaft drawn in this picture. What may be seen in it fades with depth as its wall does.
    const Material* _shaft = nullptr;
};

}  // namespace engine::gl
