#pragma once

#include "engine/render/gl/gl.h"

namespace engine::gl {

enum class MeshShaderKind {
    Lit,
    LitTextured,
    Unlit,
    UnlitTextured,
    Floor,
    Shaft,
    DepthMask,
    Outline,
    CastShadow,
    BlobShadow,
};
constexpr size_t MESH_SHADER_COUNT = static_cast<size_t>(MeshShaderKind::BlobShadow) + 1;

/// One of the programs that draw meshes. All share one set of uniforms, and each uses some of them.
struct MeshShader {
    explicit MeshShader(MeshShaderKind kind);

    Program program;
    GLint viewProjection = program.Uniform("uViewProjection");
    GLint eye = program.Uniform("uEye");
    GLint toSun = program.Uniform("uToSun");
    GLint sunColor = program.Uniform("uSunColor");
    GLint shadeColor = program.Uniform("uShadeColor");
    GLint color = program.Uniform("uColor");
    GLint secondColor = program.Uniform("uSecondColor");
    /// A colour transform: hue, saturation, contrast and brightness.
    GLint grading = program.Uniform("uGrading");
    /// 1 when the surface covers what is behind it by its alpha, and 0 when it adds to it.
    GLint coverage = program.Uniform("uCoverage");
    /// The least alpha: 1 for an opaque surface.
    GLint opacity = program.Uniform("uOpacity");
    /// Numbers whose meaning each shader gives.
    GLint parameters = program.Uniform("uParameters");
};

}  // namespace engine::gl
