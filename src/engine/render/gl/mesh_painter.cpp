/*
 * Draws a sorted list batch by batch: it uploads the copies once, then for each batch sets state,
 * shader and uniforms before drawing the mesh with its range of copies. The order of batches
 * carries meaning: surfaces mark stencil bits that later outlines test, and a shaft changes how
 * lit surfaces after it fade. `Paint` and `Rehearse` share this path, so a rehearsal meets the
 * same shaders and states.
 */
#include "engine/render/gl/mesh_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/state.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

using base::Mat4;
using base::Vec3;
using base::Vec4;
using Pass = DrawList::Pass;

/// Things in a shaft fade more slowly than its wall, so that they can be followed on their way down.
constexpr float SINKING_FADE = 0.45f;
/// A blob has soft edges, and needs a darker middle to weigh as much as a cast shadow.
constexpr float BLOB_STRENGTH = 1.2f;

// The bits of the stencil buffer.
constexpr GLint SHADOWED = 1;
constexpr GLint OUTLINED = 2;

/// By default, sets `bit` wherever something is drawn. With `GL_NOTEQUAL`, nothing is drawn where it is set already.
void UseStencil(GLenum test, GLint bit, GLenum operation = GL_REPLACE) {
    glEnable(GL_STENCIL_TEST);
    // Writing and comparison are limited to `bit`, so shadows and outlines do not disturb each
    // other's marks. A pixel that fails the stencil or depth test keeps its value, so hidden parts
    // leave no mark.
    glStencilMask(bit);
    glStencilFunc(test, bit, bit);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
}

MeshShaderKind KindOf(const Material& material) {
    switch (material.shader) {
        case Shader::Lit: return material.mainTexture ? MeshShaderKind::LitTextured : MeshShaderKind::Lit;
        case Shader::Unlit: return material.mainTexture ? MeshShaderKind::UnlitTextured : MeshShaderKind::Unlit;
        case Shader::Floor: return MeshShaderKind::Floor;
        case Shader::Shaft: return MeshShaderKind::Shaft;
        case Shader::DepthMask: break;
    }
    return MeshShaderKind::DepthMask;
}

// The matrices apply from right to left: hue, saturation, contrast, brightness. Hue is in whole
// turns, so 0.25 turns a colour by 90 degrees about the grey axis. Saturation 0 leaves the
// luminance in all three channels. Contrast pivots on 0.5: at 1.5 a channel x becomes 1.5x - 0.25.
Mat4 GradingOf(const Material& material) {
    const Vec3 grey(1);
    const Vec3 luminance(0.299f, 0.587f, 0.114f);
    const float saturation = material.GetFloat("_Saturation");
    const float contrast = material.GetFloat("_Contrast");
    const Mat4 hue = glm::mat4_cast(base::AngleAxis(material.GetFloat("_Hue") * 360, glm::normalize(grey)));
    const Mat4 saturate(glm::mat3(saturation) + glm::outerProduct(grey, luminance) * (1 - saturation));
    const Mat4 spread = base::Trs(grey * (1 - contrast) * 0.5f, {}, grey * contrast);
    return glm::scale(Mat4(), grey * material.GetFloat("_Brightness")) * spread * saturate * hue;
}

}  // namespace

void MeshPainter::Paint(const DrawList& list) { Draw(list, true); }

void MeshPainter::Rehearse(const DrawList& list) { Draw(list, false); }

void MeshPainter::Draw(const DrawList& list, bool isWhole) {
    // A texture may draw itself on first use, with this very painter: have that done before anything is set up.
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.state.material && batch.state.material->mainTexture) batch.state.material->mainTexture->Bind();
    }

    // This and the upload come after the textures, since a texture that draws itself there leaves
    // its own shaft and copies behind.
    _shaft = nullptr;
    _instances.Upload(list.instances());
    for (const DrawList::Batch& batch : list.batches()) {
        SetUpPass(batch.state, list);
        if (!isWhole) {
            DrawCopies(batch.state, batch.firstInstance, 1, false);
            continue;
        }
        // Outlines and shadows have no material and go out in one call. A batch of 5 whose
        // material has instancing off takes 5 calls of one copy.
        const size_t perCall =
            !batch.state.material || batch.state.material->enableInstancing ? batch.instanceCount : 1;
        for (size_t done = 0; done < batch.instanceCount; done += perCall) {
            DrawCopies(batch.state, batch.firstInstance + done, perCall, true);
        }
    }
    // Otherwise a later bind of an index buffer would be recorded in the last mesh's vertex array.
    glBindVertexArray(0);
}

const MeshShader& MeshPainter::Use(MeshShaderKind kind, const DrawList& list) {
    std::optional<MeshShader>& shader = _shaders[static_cast<size_t>(kind)];
    if (!shader) shader.emplace(kind);
    shader->program.Use();
    SetUniform(shader->viewProjection, list.view().viewProjection);
    SetUniform(shader->eye, list.view().position);
    SetUniform(shader->toSun, -base::Normalized(list.light().direction));
    SetUniform(shader->sunColor, Vec3(list.light().sunColor.ToVec4()));
    SetUniform(shader->shadeColor, Vec3(list.light().shadeColor.ToVec4()));
    // Set each time, because a uniform keeps its value in the program and an additive surface sets
    // it to 0.
    SetUniform(shader->coverage, 1);
    return *shader;
}

void MeshPainter::SetUpPass(const DrawList::State& state, const DrawList& list) {
    ResetState();
    glEnable(GL_DEPTH_TEST);
    // A mirroring matrix reverses the winding of the triangles. For an outline the near faces are
    // culled, so the widened mesh does not cover its object.
    glFrontFace(state.isMirrored ? GL_CCW : GL_CW);
    glCullFace(state.pass == Pass::Outline ? GL_FRONT : GL_BACK);
    const base::Color shadow = list.light().shadowColor;

    switch (state.pass) {
        case Pass::Surface:
            if (state.isOutlined) UseStencil(GL_ALWAYS, OUTLINED);
            SetUpSurface(*state.material, list);
            break;
        case Pass::Outline: {
            const base::Vec2 size = list.view().size;
            // Clip space is 2 units high, hence the factor. For a share of 0.01 in a picture of
            // 1600 by 800, the width is 0.02 up and 0.01 across.
            const float width = 2 * state.outlineWidth;
            SetUniform(Use(MeshShaderKind::Outline, list).parameters, Vec4(width * size.y / size.x, width, 0, 0));
            // Tests the mark without setting it, so overlapping outlines do not block each other.
            // The outlined surfaces must have been drawn before.
            UseStencil(GL_NOTEQUAL, OUTLINED, GL_KEEP);
            glDisable(GL_BLEND);
            glEnable(GL_CULL_FACE);
            glDepthMask(GL_TRUE);
            break;
        }
        case Pass::CastShadow: {
            const MeshShader& shader = Use(MeshShaderKind::CastShadow, list);
            SetUniform(shader.color, shadow.ToVec4());
            SetUniform(shader.parameters, Vec4(list.shadowSlope(), 0));
            // Flattened triangles overlap, and the stencil lets each pixel be darkened once.
            glEnable(GL_CULL_FACE);
            UseStencil(GL_NOTEQUAL, SHADOWED);
            break;
        }
        case Pass::BlobShadow:
            SetUniform(Use(MeshShaderKind::BlobShadow, list).color,
                       shadow.WithAlpha(shadow.a * BLOB_STRENGTH).ToVec4());
            break;
    }
}

void MeshPainter::SetUpSurface(const Material& material, const DrawList& list) {
    const bool isOpaque = material.blend == Blend::Opaque;
    SetEnabled(GL_BLEND, !isOpaque);
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    // Blended surfaces do not write depth, so they cannot hide what is drawn after them.
    glDepthMask(isOpaque);
    if (material.mainTexture) material.mainTexture->Bind();

    const MeshShader& shader = Use(KindOf(material), list);
    SetUniform(shader.color, material.color.ToVec4());
    SetUniform(shader.grading, GradingOf(material));
    SetUniform(shader.opacity, isOpaque ? 1.0f : 0.0f);
    SetUniform(shader.coverage, material.blend == Blend::Additive ? 0.0f : 1.0f);

    switch (material.shader) {
        case Shader::Lit: {
            // Holds for surfaces drawn after the shaft and below the mask queue. With a
            // `_FadeStrength` of 2 the fade is 0.9, and a point one unit below the ground keeps
            // exp(-0.9), about 41%, of its colour. A fade of 0 keeps it all, whatever
            // `uSecondColor` still holds.
            const bool maySink = _shaft && material.renderQueue() < Material::MASK_QUEUE;
            const float fade = maySink ? _shaft->GetFloat("_FadeStrength") * SINKING_FADE : 0;
            if (maySink) SetUniform(shader.secondColor, _shaft->GetColor("_BottomColor").ToVec4());
            SetUniform(shader.parameters, Vec4(material.GetFloat("_Glossiness"), material.GetFloat("_Metallic"),
                                               list.light().groundHeight, fade));
            break;
        }
        case Shader::Unlit: break;
        case Shader::Floor:
            SetUniform(shader.secondColor, material.GetColor("_BlendColor").ToVec4());
            SetUniform(shader.parameters, Vec4(material.GetFloat("_TileSize"), material.GetFloat("_LineWidth"),
                                               material.GetFloat("_Checker"), 0));
            break;
        case Shader::Shaft:
            _shaft = &material;
            SetUniform(shader.color, material.GetColor("_TopColor").ToVec4());
            SetUniform(shader.secondColor, material.GetColor("_BottomColor").ToVec4());
            SetUniform(shader.parameters, Vec4(material.GetFloat("_FadeStrength")));
            break;
        case Shader::DepthMask: glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE); break;
    }
}

void MeshPainter::DrawCopies(const DrawList::State& state, size_t firstInstance, size_t count, bool isWhole) const {
    state.mesh->buffers().Bind();
    _instances.Bind();
    constexpr size_t STRIDE = sizeof(DrawList::Instance);
    for (GLuint index = 0; index < STRIDE / sizeof(Vec4); ++index) {
        const GLuint location = MeshBuffers::FIRST_FREE_LOCATION + index;
        // The draw call takes no first copy, so the attribute pointers move instead: with 64 bytes
        // per copy, copy 10 starts at byte 640. The divisor below advances them once per copy, not
        // per vertex.
        SetAttribute(location, 4, GL_FLOAT, STRIDE, firstInstance * STRIDE + index * sizeof(Vec4));
        glVertexAttribDivisor(location, 1);
    }
    const std::vector<int>& triangles = state.mesh->triangles();
    std::span<const int> indices = state.pass == Pass::Surface ? state.mesh->Submesh(state.submesh) : triangles;
    // The minimum covers an empty submesh, as `first` must not ask for more than there is.
    if (!isWhole) indices = indices.first(std::min<size_t>(indices.size(), 3));
    // The pointer difference is the first index, which requires `Submesh` to return a view into
    // this same array.
    DrawTriangles(indices.data() - triangles.data(), indices.size(), count);
}

}  // namespace engine::gl
