/*
 * Holds the GLSL of the mesh shaders and puts each program together from parts. `Compile` joins
 * the shared uniforms, a prelude for the stage and a body, and `MeshShader` picks the bodies by
 * its kind. The vertex prelude reads the mesh at locations 0 to 3 and the copy's matrix rows and
 * tint at 4 to 7, which must match what the mesh buffers and the painter feed.
 */
#include "engine/render/gl/mesh_shaders.h"

#include <array>
#include <string>

// Without a graphics card every instruction of a fragment shader shows in the frame time, so whatever can be done for
// each vertex is done there.

namespace engine::gl {
namespace {

constexpr std::string_view UNIFORMS = R"(
uniform mat4 uViewProjection, uGrading;
uniform vec3 uEye, uToSun, uSunColor, uShadeColor;
uniform vec4 uColor, uSecondColor, uParameters;
uniform float uCoverage, uOpacity;
uniform sampler2D uTexture;
)";

// The rows become the columns of the mat3x4, so the product is the dot of the position with each
// row. The cofactors are the inverse transpose times the determinant, whose sign turns the normal
// back for a mirrored copy. Under a scale of (2, 1, 1), a normal along (1, 1, 0) becomes one along
// (1, 2, 0).
constexpr std::string_view VERTEX_PRELUDE = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec4 aTint;

// Shadows lie just above the ground, and a mask just above them.
const float SHADOW_LIFT = 0.01;
const float MASK_LIFT = 0.02;

vec3 WorldPosition() { return vec4(aPosition, 1.0) * mat3x4(aRow0, aRow1, aRow2); }

// The cofactors keep a normal upright under an uneven scale.
vec3 WorldNormal() {
    mat3 cofactors = mat3(cross(aRow1.xyz, aRow2.xyz), cross(aRow2.xyz, aRow0.xyz), cross(aRow0.xyz, aRow1.xyz));
    return normalize(aNormal * cofactors) * sign(dot(aRow0.xyz, cofactors[0]));
}

vec4 SurfaceColor() {
    vec4 color = aColor * aTint * uColor;
    return vec4(clamp((uGrading * vec4(color.rgb, 1.0)).rgb, 0.0, 1.0), max(color.a, uOpacity));
}

void Place(vec3 world) { gl_Position = uViewProjection * vec4(world, 1.0); }
)";

// `Write` multiplies the colour by `alpha` but not by the texel's own alpha, so texels need to
// hold colour that is multiplied already. With `uCoverage` at 0, as for additive surfaces, the
// written alpha is 0 while the colour stays.
constexpr std::string_view FRAGMENT_PRELUDE = R"(
out vec4 oColor;

#ifdef TEXTURED
in vec2 vUv;
vec4 Texel() { return texture(uTexture, vUv); }
#else
vec4 Texel() { return vec4(1.0); }
#endif

void Write(vec3 color, float alpha, float texelAlpha) { oColor = vec4(color, texelAlpha * uCoverage) * alpha; }
)";

struct Sources {
    std::string_view vertex;
    std::string_view fragment;
    bool isTextured = false;
};

// uParameters: glossiness, metallic, the ground's height, and how fast things below it fade to uSecondColor.
constexpr std::string_view LIT_VERTEX = R"(
out vec4 vColor;
out vec3 vNormal, vHalfway;
out vec2 vUv;
void main() {
    vec3 world = WorldPosition();
    vColor = SurfaceColor();
    vColor.rgb = mix(uSecondColor.rgb, vColor.rgb, exp(min(world.y - uParameters.z, 0.0) * uParameters.w));
    vNormal = WorldNormal();
    vHalfway = normalize(normalize(uEye - world) + uToSun);
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    Place(world);
})";

// `sun` runs from 0, facing away from the sun, to 1, facing it. Its small linear terms keep some
// shape where `smoothstep` is flat. The glint pulls towards white at a metallic of 0 and adds the
// surface's own colour at 1.
constexpr std::string_view LIT_FRAGMENT = R"(
in vec4 vColor;
in vec3 vNormal, vHalfway;
void main() {
    vec4 texel = Texel();
    vec3 albedo = vColor.rgb * texel.rgb;
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, uToSun);
    float sun = smoothstep(-0.1, 0.9, facing) * 0.8 + facing * 0.1 + 0.1;
    // The shade deepens a colour as it darkens it, which keeps food from turning grey.
    vec3 shade = albedo * uShadeColor * (0.8 + 0.2 * albedo) * (1.0 - 0.3 * uParameters.y);
    vec3 color = mix(shade, albedo * uSunColor, sun);
    float glint = smoothstep(0.93, 1.0, dot(normal, vHalfway));
    color += glint * glint * uParameters.x * mix(vec3(texel.a) - color, albedo, uParameters.y);
    Write(color, vColor.a, texel.a);
})";

constexpr std::string_view UNLIT_VERTEX = R"(
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = SurfaceColor();
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    Place(WorldPosition());
})";

// Also serves outlines, whose vertex shader gives no `vUv`, so that pair must stay untextured.
constexpr std::string_view UNLIT_FRAGMENT = R"(
in vec4 vColor;
void main() {
    vec4 texel = Texel();
    Write(vColor.rgb * texel.rgb, vColor.a, texel.a);
})";

// uParameters: the size of a tile, the width of the lines as a share of it, and how strongly every other tile shows.
constexpr std::string_view FLOOR_VERTEX = R"(
out vec2 vTile;
out vec3 vLight;
void main() {
    vec3 world = WorldPosition();
    vTile = world.xz / uParameters.x;
    vLight = aColor.rgb * aTint.rgb * mix(uShadeColor, vec3(1.0), max(WorldNormal().y, 0.0));
    Place(world);
})";

// `edge` changes sign from tile to tile: along one axis it is -0.5 at 0.5, 0 at 1 and 0.5 at 1.5,
// so the product of both sides makes the checker. A line thinner than a pixel is dimmed: 0.02 of a
// tile at 20 pixels per tile is 0.4 pixels wide, and is drawn at 0.4 strength at most.
constexpr std::string_view FLOOR_FRAGMENT = R"(
in vec2 vTile;
in vec3 vLight;
void main() {
    // The signed distance to the nearest edge of a tile, in tiles and then in pixels.
    vec2 edge = abs(fract(vTile * 0.5 + 0.25) * 2.0 - 1.0) - 0.5;
    vec2 pixelsPerTile = 1.0 / max(fwidth(vTile), 1e-5);
    vec2 side = clamp(edge * pixelsPerTile * 2.0, -1.0, 1.0);
    vec2 halfLine = uParameters.y * 0.5 * pixelsPerTile;
    vec2 line = clamp(halfLine - abs(edge) * pixelsPerTile + 0.5, vec2(0.0), min(halfLine * 2.0, 1.0));
    float pattern = max((0.5 + 0.5 * side.x * side.y) * uParameters.z, max(line.x, line.y));
    oColor = vec4(mix(uSecondColor.rgb, uColor.rgb, pattern) * vLight, 1.0);
})";

// uParameters: how fast uColor at the object's origin fades to uSecondColor below it.
constexpr std::string_view SHAFT_VERTEX = R"(
out vec3 vTop;
out float vFade;
void main() {
    vec3 world = WorldPosition();
    vTop = uColor.rgb * aColor.rgb * aTint.rgb * (0.85 + 0.25 * dot(WorldNormal(), uToSun));
    vFade = (world.y - aRow1.w) * uParameters.x;
    Place(world);
})";

// The exponential is taken per pixel, since only `vFade` is linear in height. At a speed of 2, a
// point 0.5 below the origin keeps exp(-1), about 37%, of the top colour; points above keep all.
constexpr std::string_view SHAFT_FRAGMENT = R"(
in vec3 vTop;
in float vFade;
void main() { oColor = vec4(mix(uSecondColor.rgb, vTop, exp(min(vFade, 0.0))), 1.0); })";

constexpr std::string_view MASK_VERTEX = R"(
void main() { Place(WorldPosition() + vec3(0.0, MASK_LIFT, 0.0)); })";

// For a cast shadow the tint holds a height, so the colour comes from the uniform. A mask can
// share this, as the painter turns its colour writes off.
constexpr std::string_view ONE_COLOR_FRAGMENT = R"(
void main() { Write(uColor.rgb, uColor.a, 1.0); })";

// uParameters: the width in clip space, across and up.
constexpr std::string_view OUTLINE_VERTEX = R"(
out vec4 vColor;
void main() {
    vColor = vec4(aTint.rgb, 1.0);
    Place(WorldPosition());
    vec4 normal = uViewProjection * vec4(WorldNormal(), 0.0);
    vec2 outward = (normal.xy * gl_Position.w - gl_Position.xy * normal.w) / uParameters.xy;
    gl_Position.xy += outward / max(length(outward), 1e-6) * uParameters.xy * gl_Position.w;
})";

// uParameters: how far the shadow moves for each unit of height.
constexpr std::string_view CAST_SHADOW_VERTEX = R"(
void main() {
    vec3 world = WorldPosition();
    world += uParameters.xyz * max(world.y - aTint.r, 0.0);
    Place(vec3(world.x, aTint.r + SHADOW_LIFT, world.z));
})";

constexpr std::string_view BLOB_SHADOW_VERTEX = R"(
out vec3 vOffsetAndAlpha;
void main() {
    vOffsetAndAlpha = vec3(aPosition.xy * 2.0, aTint.a * uColor.a);
    Place(WorldPosition() + vec3(0.0, SHADOW_LIFT, 0.0));
})";

// The offset has length 1 at the rim of a round mesh one unit across. The blob is at full strength
// up to a squared length of 0.3, about 0.55 of the way out, and gone at the rim.
constexpr std::string_view BLOB_SHADOW_FRAGMENT = R"(
in vec3 vOffsetAndAlpha;
void main() {
    float outside = smoothstep(0.3, 1.0, dot(vOffsetAndAlpha.xy, vOffsetAndAlpha.xy));
    Write(uColor.rgb, vOffsetAndAlpha.z * (1.0 - outside), 1.0);
})";

/// In the order of `MeshShaderKind`.
constexpr std::array<Sources, MESH_SHADER_COUNT> SOURCES{{
    {LIT_VERTEX, LIT_FRAGMENT},
    {LIT_VERTEX, LIT_FRAGMENT, true},
    {UNLIT_VERTEX, UNLIT_FRAGMENT},
    {UNLIT_VERTEX, UNLIT_FRAGMENT, true},
    {FLOOR_VERTEX, FLOOR_FRAGMENT},
    {SHAFT_VERTEX, SHAFT_FRAGMENT},
    {MASK_VERTEX, ONE_COLOR_FRAGMENT},
    {OUTLINE_VERTEX, UNLIT_FRAGMENT},
    {CAST_SHADOW_VERTEX, ONE_COLOR_FRAGMENT},
    {BLOB_SHADOW_VERTEX, BLOB_SHADOW_FRAGMENT},
}};

Program Compile(const Sources& sources) {
    // The define must come before the fragment prelude, which tests it.
    const std::string shared = std::string(sources.isTextured ? "#define TEXTURED\n" : "").append(UNIFORMS);
    return {std::string(shared).append(VERTEX_PRELUDE).append(sources.vertex),
            std::string(shared).append(FRAGMENT_PRELUDE).append(sources.fragment)};
}

}  // namespace

// The kind indexes `SOURCES`; a kind without an entry there would get empty sources, which the
// array's fixed size does not report.
MeshShader::MeshShader(MeshShaderKind kind) : program(Compile(SOURCES[static_cast<size_t>(kind)])) {}

}  // namespace engine::gl
