/*
 * Builds a ribbon from the line's points whenever it is submitted in view. Points are brought into
 * world space, their bounds decide whether the view sees them, and each then yields two vertices
 * that triangles join to the next pair. The scratch arrays trade places with the mesh's, so their
 * memory is reused.
 */
#include "engine/render/line_renderer.h"

#include "base/reflection/type_builder.h"
#include "engine/render/draw_list.h"

namespace engine {

using base::Vec3;

void LineRenderer::Describe(base::TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("width", &LineRenderer::width)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0) throw base::Error("A line has no point {}", index);
    // Points skipped over take the new position too: setting point 3 of a one-point line puts 1, 2
    // and 3 in the same place.
    if (index >= std::ssize(positions)) positions.resize(index + 1, position);
    positions[index] = position;
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return useWorldSpace ? positions[index] : object().TransformPoint(positions[index]);
}

base::Bounds LineRenderer::bounds() const {
    if (positions.empty()) return {object().position(), {}};
    base::Bounds box{WorldPoint(0), {}};
    for (size_t index = 1; index < positions.size(); ++index) box.Encapsulate(WorldPoint(index));
    return {box.center, box.size + width};
}

void LineRenderer::Submit(DrawList& list) {
    if (positions.size() < 2 || !list.Sees(bounds())) return;
    _scratch.vertices.clear();
    _scratch.colors.clear();
    _scratch.uv.clear();
    _scratch.triangles.clear();

    const size_t last = positions.size() - 1;
    for (size_t index = 0; index <= last; ++index) {
        const Vec3 point = WorldPoint(index);
        // Taken between both neighbours, so that the two segments at a corner share one edge; an
        // end point stands in for the neighbour it lacks.
        const Vec3 along = WorldPoint(std::min(index + 1, last)) - WorldPoint(index == 0 ? 0 : index - 1);
        const Vec3 across = base::Normalized(glm::cross(along, point - list.view().position)) * width;
        // The check for two points above keeps `last` from being zero here.
        const float progress = static_cast<float>(index) / static_cast<float>(last);
        for (const float side : {0.0f, 1.0f}) {
            _scratch.vertices.push_back(point + across * (side - 0.5f));
            _scratch.colors.push_back(base::Lerp(startColor, endColor, progress));
            _scratch.uv.emplace_back(progress, side);
        }
        const int left = static_cast<int>(index) * 2;
        // Point 1 owns vertices 2 and 3, so it adds 2, 4, 3 and 3, 4, 5; the last point has no
        // pair to join.
        if (index < last)
            _scratch.triangles.insert(_scratch.triangles.end(),
                                      {left, left + 2, left + 1, left + 1, left + 2, left + 3});
    }
    _ribbon.SwapData(_scratch);
    list.AddSurface(_ribbon, 0, *sharedMaterial(), {}, base::WHITE, _ribbon.bounds().center);
}

}  // namespace engine
