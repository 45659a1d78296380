#pragma once

#include <cstdint>
#include <span>

#include "base/ref.h"
#include "engine/render/image.h"

namespace engine {

class Camera;
class Material;
class Mesh;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Of textures sent to GL from main memory.
    int64_t uploadedPixels = 0;
    /// Multisampled scenes averaged into pictures.
    int resolvedScenes = 0;
    // What a picture should find made already, by GL's preparation or by the loading of its scene: each costs
    // milliseconds with a software driver.
    /// GL programs compiled and linked.
    int builtPrograms = 0;
    /// Glyphs and drawings rasterised for the UI.
    int rasterisedGlyphs = 0;
    int rasterisedDrawings = 0;
};

/// Drawing without scene objects, and pictures of the screen.
class Graphics {
public:
    /// Draws one submesh in this frame only: for one camera, or for all that see `layer`. An empty material is the
    /// default one.
    static void DrawMesh(const base::Shared<Mesh>& mesh, int submesh, const base::Shared<Material>& material,
                         const base::Mat4& matrix, int layer = 0, base::Ref<Camera> camera = nullptr);
    static void DrawMeshInstanced(const base::Shared<Mesh>& mesh, int submesh, const base::Shared<Material>& material,
                                  std::span<const base::Mat4> matrices, int layer = 0,
                                  base::Ref<Camera> camera = nullptr);
    /// The matrices of everything that the two calls above were given in this frame, in order.
    static std::span<const base::Mat4> queuedMatrices();

    /// Opens GL and makes what every picture of the screen needs, which the first drawn frame would otherwise do. A
    /// window does so as it opens; headless, call it before frames are timed.
    static void Prepare();
    /// Draws the screen as it is now and reads it back. Works headless too.
    static Image Screenshot();
    /// Draws the screen as a window would, waits until GL is done, and reads nothing back: for measuring. Returns
    /// the milliseconds spent on this thread before the wait, as GL's own threads may still have been at work.
    static double DrawAndWait();
    /// What the last picture of the screen took.
    static DrawStats& stats();
};

}  // namespace engine
