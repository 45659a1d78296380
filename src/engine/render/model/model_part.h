#pragma once

#include <optional>
#include <vector>

#include "base/math/curve.h"
#include "engine/render/mesh.h"

namespace engine {

/// One entry of a model: a shape, where it stands, its colour and how it is repeated. docs/data_files.md explains the
/// fields.
struct ModelPart {
    static void Describe(base::TypeBuilder<ModelPart>& type);

    struct Cylinder {
        static void Describe(base::TypeBuilder<Cylinder>& type);

        float diameter = 1;
        float height = 1;
        std::optional<float> topDiameter;
    };

    /// Makes a turned shape wavy, most of all at its widest.
    struct Ripple {
        static void Describe(base::TypeBuilder<Ripple>& type);

        int count = 0;
        float outward = 0;
        float upward = 0;
    };

    struct RingOfCopies {
        static void Describe(base::TypeBuilder<RingOfCopies>& type);

        int count = 1;
        float radius = 0;
        float from = 0;
        float arc = 360;
    };

    struct RowOfCopies {
        static void Describe(base::TypeBuilder<RowOfCopies>& type);

        int count = 1;
        base::Vec3 step;
    };

    struct Scatter {
        static void Describe(base::TypeBuilder<Scatter>& type);

        int count = 1;
        float radius = 0;
        float dome = 0;
        float inner = 0;
    };

    /// Where the blend shape takes the part.
    struct Morph {
        static void Describe(base::TypeBuilder<Morph>& type);

        base::Vec3 move;
        base::Vec3 scale{1};
    };

    /// Throws unless the part has exactly one shape, and numbers that it can be built with.
    void Validate() const;
    /// Adds the part with all its copies to `mesh`.
    void AppendTo(MeshData& mesh, base::Color inheritedColor = base::WHITE) const;

    std::optional<base::Vec3> box;
    std::optional<base::Vec3> sphere;
    std::optional<Cylinder> cylinder;
    std::optional<base::Vec2> cone;
    std::optional<base::Vec2> torus;
    std::optional<base::Vec2> plane;
    std::optional<float> disc;
    std::vector<base::Vec2> lathe;
    std::vector<base::Vec2> extrude;
    std::vector<base::Vec3> tube;
    base::Shared<Mesh> model;
    std::vector<ModelPart> parts;

    float round = 0;
    float height = 0.1f;
    base::Curve thickness = base::Curve::Constant(0.1f);
    float arc = 360;
    Ripple ripple;
    int soften = 0;
    std::optional<int> sides;
    std::optional<int> steps;
    std::optional<float> crease;
    bool inside = false;

    std::optional<base::Color> color;
    std::optional<base::Color> topColor;
    std::vector<base::Color> colors;

    base::Vec3 at;
    base::Quat rotate;
    base::Vec3 scale{1};
    std::optional<RingOfCopies> ring;
    std::optional<RowOfCopies> row;
    std::optional<Scatter> scatter;
    bool mirror = false;
    std::optional<Morph> morph;
};

}  // namespace engine
