/*
 * Holds the arrays of meshes, edits them, and manages how long they stay in memory. New arrays
 * pass validation before they replace the old ones, which also refreshes the bounds, drops the
 * hull and marks the GL buffers stale. The next request for the buffers uploads them. A mesh
 * marked as makeable then lets go of its normals, texture coordinates, colours and blend shape;
 * reading `data` has them made again. Since this happens behind const methods, the members
 * involved are mutable.
 */
#include "engine/render/mesh.h"

#include "base/error.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/smoothing.h"

namespace engine {
namespace {

using base::Vec3;

/// Appends an optional array, filling in for whichever of the two meshes lacks it.
template <class T>
void AppendChannel(std::vector<T>& to, const std::vector<T>& from, size_t oldCount, size_t newCount, T filler) {
    // Stays empty if neither mesh has the array. Otherwise, joining 3 coloured vertices to 4
    // uncoloured ones gives 4 fillers and then the 3 colours; in the opposite case the last resize
    // adds the fillers.
    if (to.empty() && from.empty()) return;
    to.resize(oldCount, filler);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(newCount, filler);
}

void Validate(const MeshData& data) {
    const size_t count = data.vertices.size();
    for (const size_t length : {data.normals.size(), data.uv.size(), data.colors.size(), data.blendShape.size()}) {
        if (length != 0 && length != count)
            throw base::Error("A mesh of {} vertices has an array of {}", count, length);
    }
    if (data.triangles.size() % 3 != 0) throw base::Error("A mesh needs three indices for each triangle");
    for (const int index : data.triangles) {
        // The cast turns a negative index into a huge number, so one comparison rejects both ends
        // of the range.
        if (static_cast<size_t>(index) >= count)
            throw base::Error("A mesh of {} vertices uses vertex {}", count, index);
    }
    int previous = 0;
    for (const int start : data.submeshStarts) {
        // Starts may repeat, which makes an empty submesh, but may not go back; `previous` begins
        // at 0, so negative starts fail as well.
        if (start < previous || start > std::ssize(data.triangles) || start % 3 != 0) {
            throw base::Error("A submesh cannot start at index {}", start);
        }
        previous = start;
    }
}

base::Bounds BoundsOf(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starting from a real point keeps the origin out of the box when the points lie away from it.
    Vec3 min = points.front();
    Vec3 max = min;
    for (const Vec3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return base::Bounds::FromMinMax(min, max);
}

}  // namespace

void MeshData::Append(const MeshData& other, const base::Mat4& matrix, base::Color tint) {
    // Works on a copy, so that `other` stays as it is and a mesh can even be appended to itself.
    MeshData added = other;
    added.Transform(matrix);
    // A mesh without colours needs one for each vertex before there is anything to tint.
    if (tint != base::WHITE) added.colors.resize(added.vertices.size());
    for (base::Color& color : added.colors) color = color * tint;

    const size_t oldCount = vertices.size();
    vertices.insert(vertices.end(), added.vertices.begin(), added.vertices.end());
    AppendChannel(normals, added.normals, oldCount, vertices.size(), base::UP);
    AppendChannel(uv, added.uv, oldCount, vertices.size(), {});
    AppendChannel(colors, added.colors, oldCount, vertices.size(), base::WHITE);
    AppendChannel(blendShape, added.blendShape, oldCount, vertices.size(), {});
    // Indices shift past the vertices already here: after 4 old vertices, index 2 becomes 6.
    for (const int index : added.triangles) triangles.push_back(index + static_cast<int>(oldCount));
}

void MeshData::Transform(const base::Mat4& matrix) {
    const glm::mat3 linear(matrix);
    const bool mirrors = glm::determinant(linear) < 0;
    // Unlike an inverse, the cofactors exist for a scale of zero too.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));
    for (Vec3& vertex : vertices) vertex = base::TransformPoint(matrix, vertex);
    // These are offsets, not places, so the matrix's translation must not move them.
    for (Vec3& offset : blendShape) offset = linear * offset;
    // Cofactors change sign with the determinant, and negating the normal undoes that. Mirroring x
    // gives cofactors of 1, -1, -1: the normal (0, 1, 0) is negated twice and stays up, while (1,
    // 0, 0) becomes (-1, 0, 0).
    for (Vec3& normal : normals) normal = DirectionOf(cofactors * (mirrors ? -normal : normal));
    if (mirrors) ReverseWinding();
}

void MeshData::ReverseWinding() {
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) std::swap(triangles[first], triangles[first + 1]);
}

void MeshData::RecalculateNormals() {
    normals.assign(vertices.size(), {});
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const Vec3 corner = vertices.at(triangles[first]);
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the sum. `at` throws on a bad index before the unchecked writes below.
        const Vec3 area =
            glm::cross(vertices.at(triangles[first + 1]) - corner, vertices.at(triangles[first + 2]) - corner);
        for (size_t index = first; index < first + 3; ++index) normals[triangles[index]] += area;
    }
    std::ranges::transform(normals, normals.begin(), DirectionOf);
}

std::span<const int> MeshData::Submesh(int index) const {
    // With starts of 6 and 12 among 18 indices, submesh 1 covers 6 to 11 and submesh 2 runs from
    // 12 to the end.
    const size_t begin = index == 0 ? 0 : submeshStarts.at(index - 1);
    const size_t end = index == std::ssize(submeshStarts) ? triangles.size() : submeshStarts.at(index);
    return std::span(triangles).subspan(begin, end - begin);
}

Mesh::Mesh() = default;

Mesh::Mesh(MeshData data) { SwapData(data); }

Mesh::~Mesh() = default;

void Mesh::setData(MeshData data) { SwapData(data); }

void Mesh::SwapData(MeshData& data) {
    Validate(data);
    // The caller gets the old arrays back, so they must be complete before the swap.
    if (_letGo) MakeAgain();
    std::swap(_data, data);
    // What `Make` would build no longer matches these arrays; a subclass that knows better calls
    // `MarkMakeable` afterwards.
    _isMakeable = false;
    _bounds = BoundsOf(_data.vertices);
    _hull.reset();
    _areBuffersStale = true;
}

void Mesh::RecalculateNormals() {
    if (_letGo) MakeAgain();
    _data.RecalculateNormals();
    _areBuffersStale = true;
}

const Mesh& Mesh::hull() const {
    if (!_hull) _hull = std::make_unique<Mesh>(Smoothed(_data, NO_CREASES, NormalWeight::Angle));
    return *_hull;
}

gl::MeshBuffers& Mesh::buffers() const {
    if (!_buffers || !_buffers->isAlive()) {
        _buffers = std::make_unique<gl::MeshBuffers>();
        _areBuffersStale = true;
    }
    // Reading through `data()` makes missing arrays again before the upload.
    if (std::exchange(_areBuffersStale, false)) {
        _buffers->Upload(data());
        // Drawing reads only the triangles from here on.
        if (_isMakeable) LetGo();
    }
    return *_buffers;
}

void Mesh::MarkMakeable() {
    _isMakeable = true;
    LetGo();
}

void Mesh::LetGo() const {
    // Swapping with an empty vector frees the memory, which `clear` would keep reserved.
    for (auto* array : {&_data.normals, &_data.blendShape}) std::vector<Vec3>().swap(*array);
    std::vector<base::Vec2>().swap(_data.uv);
    std::vector<base::Color>().swap(_data.colors);
    _letGo = true;
}

void Mesh::MakeAgain() const {
    MeshData made;
    // Checked before anything is assigned, so a failure leaves the kept places and triangles as
    // they were.
    if (!Make(made) || made.vertices.size() != _data.vertices.size() || made.triangles != _data.triangles) {
        throw base::Error("{} cannot make its arrays again", DebugName());
    }
    _data = std::move(made);
    _letGo = false;
}

size_t Mesh::bytesInMemory() const {
    const auto bytes = [](const auto& array) { return array.capacity() * sizeof(array[0]); };
    return bytes(_data.vertices) + bytes(_data.triangles) + bytes(_data.normals) + bytes(_data.uv) +
           bytes(_data.colors) + bytes(_data.blendShape) + bytes(_data.submeshStarts);
}

}  // namespace engine
