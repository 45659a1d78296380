#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

/// The triangles of a mesh, or a simplified hull around them. Either is made once and shared by all copies.
class MeshCollider : public Collider {
public:
    static void Describe(base::TypeBuilder<MeshCollider>& type);

    /// When empty, the mesh that the object's renderer shows is used.
    const base::Shared<Mesh>& mesh() const { return _mesh; }
    void setMesh(base::Shared<Mesh> mesh) { Change(_mesh, std::move(mesh)); }
    /// A trigger, and a collider of a rigid body, is a hull whatever this says.
    bool convex() const { return _convex; }
    void setConvex(bool convex) { Change(_convex, convex); }

private:
    void BuildShape(Shape& shape, base::Vec3 scale) const override;

    base::Shared<Mesh> _mesh;
    bool _convex = false;
};

}  // namespace engine
