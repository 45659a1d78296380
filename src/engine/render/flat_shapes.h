#pragma once

namespace engine {

class Mesh;

enum class FlatShape { Square, Circle, Glow, Ring, Star, Sparkle, Heart };

/// A white shape, one unit across, in the x-y plane around the origin. It faces a camera that looks along z.
const Mesh& MeshOf(FlatShape shape);

}  // namespace engine
