#pragma once

#include "framework/geometry/procedural_mesh_data.h"

namespace QAL::Geometry {

/// What the two builders of unit spheres share.
class ProceduralSphereMesh {
public:
    virtual ~ProceduralSphereMesh() = default;

    virtual ProceduralMeshData BuildMesh(int resolution) = 0;

    /// u runs from -0.5 to 0.5 round the equator, v from 0 to 1 between the poles.
    static base::Vec2 PointToUV(base::Vec3 point);
    /// Longitude and latitude, in radians.
    static base::Vec2 PointToCoordinate(base::Vec3 point);
    /// The way back, but with z mirrored.
    static base::Vec3 CoordinateToPoint(base::Vec2 coordinate);
};

/// An inflated cube.
class ProceduralSphereCubicMesh : public ProceduralSphereMesh {
public:
    /// Throws for a resolution below 1.
    ProceduralMeshData BuildMesh(int resolution) override;
    virtual ProceduralMeshData CreateFace(base::Vec3 normal, int resolution);

    static base::Vec3 PointOnCubeToPointOnSphere(base::Vec3 point);
};

/// A subdivided octahedron. It comes without normals.
class ProceduralSphereIsoMesh : public ProceduralSphereMesh {
public:
    /// `resolution` is the number of vertices added on each edge.
    ProceduralMeshData BuildMesh(int resolution) override;

private:
    struct Edge {
        std::vector<int> vertexIndices;
    };

    /// The indices from one vertex to another, with `count` new vertices on the arc between them.
    std::vector<int> Subdivide(int from, int to, int count);
    void CreateFace(const Edge& sideA, const Edge& sideB, const Edge& bottom, bool reverse);

    ProceduralMeshData _mesh;
    int numDivisions = 0;
};

}  // namespace QAL::Geometry
