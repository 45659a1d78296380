/*
 * Collects textured, coloured polygons in memory and draws them with GL in one pass. AddPolygon
 * appends vertices and indices and opens a new run when the texture differs from that of the last
 * polygon, so the order of the calls is the order of drawing. Flush binds the textures, sets the
 * blend state, uploads both arrays, draws run by run and empties the mesh for the next pass.
 */
#include "engine/ui/drawing/ui_mesh.h"

#include "engine/render/gl/gl.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The colour is multiplied by its alpha here because Flush blends with GL_ONE for the source;
// without it, half-clear colours would come out too bright.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 pictureUv;
out vec4 tint;
void main() {
    gl_Position = position;
    pictureUv = uv;
    tint = vec4(color.rgb * color.a, color.a);
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in highp vec2 pictureUv;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, pictureUv) * tint; })";

}  // namespace

struct UiMesh::Device {
    Device() {
        layout.Bind();
        vertices.Bind();
        gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }

    gl::Program program{VERTEX_SHADER, FRAGMENT_SHADER};
    gl::VertexArray layout;
    gl::Buffer vertices{GL_ARRAY_BUFFER};
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
};

UiMesh::UiMesh() = default;
UiMesh::~UiMesh() = default;

void UiMesh::AddPolygon(Texture& texture, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    if (_runs.empty() || _runs.back().texture != &texture) _runs.push_back({&texture, _indices.size()});

    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    for (uint32_t corner = 2; corner < corners.size(); ++corner) {
        // The triangles fan out from the first corner: four corners that start at vertex 8 give 8,
        // 9, 10 and 8, 10, 11.
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
    _runs.back().indexCount = _indices.size() - _runs.back().firstIndex;
}

void UiMesh::SendTextures() {
    for (const Run& run : _runs) run.texture->Bind();
}

void UiMesh::Flush(bool testsDepth) {
    if (_runs.empty()) return;
    // A texture may draw its own picture when it is first bound, which changes any state set before.
    SendTextures();

    // The GL objects are made at the first draw that has triangles, so a mesh can be constructed
    // before GL is ready.
    if (!_device) _device = std::make_unique<Device>();
    gl::SetEnabled(GL_DEPTH_TEST, testsDepth);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _device->program.Use();
    _device->layout.Bind();
    _device->vertices.Upload(_vertices);
    _device->indices.Upload(_indices);
    for (const Run& run : _runs) {
        run.texture->Bind();
        gl::DrawTriangles(run.firstIndex, run.indexCount);
    }
    Clear();
}

void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

}  // namespace engine
