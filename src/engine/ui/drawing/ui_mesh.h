#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class Texture;

/// The triangles of one pass, in runs that share a texture. It keeps its memory from pass to pass.
class UiMesh {
public:
    struct Vertex {
        base::Vec4 position;  ///< In clip space.
        base::Vec2 uv;
        Pixel color;
    };

    UiMesh();
    ~UiMesh();

    /// The polygon must be convex.
    void AddPolygon(Texture& texture, std::span<const Vertex> corners);
    /// Binds each texture that has been added. One that draws its own picture, or has parts to send to GL, does so
    /// now, before the draws begin.
    void SendTextures();
    /// Draws what has been added, and forgets it.
    void Flush(bool testsDepth);
    void Clear();

private:
    struct Device;

    struct Run {
        Texture* texture = nullptr;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
    std::unique_ptr<Device> _device;
};

}  // namespace engine
