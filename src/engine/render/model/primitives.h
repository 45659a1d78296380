#pragma once

#include "engine/render/mesh.h"

namespace engine {

struct ModelPart;

/// The bare shape of a valid part that is no group and no other model: with normals, without colour, at the origin.
MeshData BuildPrimitive(const ModelPart& part);

}  // namespace engine
