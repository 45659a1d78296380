#pragma once

#include <vector>

#include "base/math/curve.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Throws sprites about on a canvas, in unscaled time. A pair of numbers is the range that each particle draws from.
class UiParticles final : public Graphic {
public:
    static void Describe(base::TypeBuilder<UiParticles>& type);

    UiParticles() { blocksPointer = false; }

    /// Emits the burst, and then at the rate for the duration. Particles in flight go on.
    void Play();
    /// Emits no more.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool isPlaying() const { return _isEmitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    base::Shared<Sprite> sprite;  ///< Without one, the particles are squares.
    bool playOnActivate = false;
    int burst = 20;
    float rate = 0;  ///< Particles a second.
    float duration = 1;
    bool loop = false;
    base::Vec2 area;  ///< The size of the box around the origin in which they start.
    base::Vec2 lifetime{0.7f, 1.1f};
    base::Vec2 speed{500, 1100};
    base::Vec2 angle{0, 360};  ///< Degrees anticlockwise from the right.
    base::Vec2 size{50, 80};
    base::Vec2 spin{-240, 240};  ///< Degrees a second.
    base::Vec2 gravity{0, -1800};
    float drag = 0;
    std::vector<base::Color> colors;  ///< Each particle takes one of them.
    base::Curve sizeOverLife{{{0, 0.4f}, {0.15f, 1}, {0.7f, 1}, {1, 0}}};
    base::Gradient colorOverLife;
    /// They bend toward this object and end on it.
    base::Ref<SceneObject> attractor;

private:
    struct Particle {
        base::Vec2 position;
        base::Vec2 velocity;
        base::Color color;
        float size = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void LateTick() override;
    void Paint(Painter& painter) override;
    void EmitOverTime(float seconds);

    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _owed = 0;  ///< The fraction of a particle that the rate has not emitted yet.
    bool _isEmitting = false;
};

}  // namespace engine
