#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/math/color.h"
#include "base/math/geometry.h"
#include "engine/assets/asset.h"

namespace engine {

namespace gl {
class MeshBuffers;
}

/// The arrays of a mesh. Those beside `vertices` are either empty or as long as it.
struct MeshData {
    /// Adds the triangles of `other`, moved by `matrix` and multiplied by `tint`, to the last submesh.
    void Append(const MeshData& other, const base::Mat4& matrix = {}, base::Color tint = base::WHITE);
    void Transform(const base::Mat4& matrix);
    void ReverseWinding();
    /// Gives each vertex the mean direction of the triangles that use it.
    void RecalculateNormals();
    /// Its part of `triangles`.
    std::span<const int> Submesh(int index) const;

    std::vector<base::Vec3> vertices;
    /// Three indices each, clockwise when seen from the front.
    std::vector<int> triangles;
    std::vector<base::Vec3> normals;
    std::vector<base::Vec2> uv;
    std::vector<base::Color> colors;
    /// How far each vertex moves at the blend shape's full weight.
    std::vector<base::Vec3> blendShape;
    /// Where in `triangles` each submesh after the first begins.
    std::vector<int> submeshStarts;
};

/// Triangles that can be drawn or collided with. They live in memory, and go to GL when they are first drawn. A mesh
/// that can make its arrays again keeps only its places and triangles, which are what physics, bounds, outlines and
/// pictures read: the rest are made again for GL when it is first drawn, and for whatever reads `data`.
class Mesh : public Asset {
public:
    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    /// All the arrays, made again first if they were let go.
    const MeshData& data() const {
        if (_letGo) MakeAgain();
        return _data;
    }
    /// Throws, and changes nothing, when an index is out of range or the arrays' lengths disagree.
    void setData(MeshData data);
    /// Like `setData`, but hands the old arrays back, so that a mesh that changes every frame allocates nothing.
    void SwapData(MeshData& data);
    void RecalculateNormals();

    const std::vector<base::Vec3>& vertices() const { return _data.vertices; }
    const std::vector<int>& triangles() const { return _data.triangles; }
    int triangleCount() const { return static_cast<int>(_data.triangles.size() / 3); }
    int submeshCount() const { return static_cast<int>(_data.submeshStarts.size()) + 1; }
    std::span<const int> Submesh(int index) const { return _data.Submesh(index); }
    const base::Bounds& bounds() const { return _bounds; }

    /// This mesh with one normal for all vertices that share a place, so that it can be inflated without cracks.
    const Mesh& hull() const;
    /// For the engine's drawing only: needs GL.
    gl::MeshBuffers& buffers() const;
    /// What its arrays take in main memory.
    size_t bytesInMemory() const;

protected:
    /// The arrays as they were set, made again from the mesh's own description; false for a mesh that has none.
    virtual bool Make(MeshData& /*data*/) const { return false; }
    /// The arrays now set are those that `Make` makes: lets go of those that only GL reads until they are needed.
    void MarkMakeable();

private:
    void LetGo() const;
    void MakeAgain() const;

    mutable MeshData _data;
    base::Bounds _bounds;
    mutable std::unique_ptr<Mesh> _hull;
    mutable std::unique_ptr<gl::MeshBuffers> _buffers;
    mutable bool _areBuffersStale = true;
    bool _isMakeable = false;
    /// The normals, texture coordinates, colours and blend shape are in GL alone.
    mutable bool _letGo = false;
};

}  // namespace engine
