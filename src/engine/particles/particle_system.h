#pragma once

#include <span>
#include <vector>

#include "base/math/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/flat_shapes.h"
#include "engine/render/material.h"

namespace engine {

/// A number drawn anew for each use. In data: `[min, max]`, or one number.
struct RandomRange {
    static void Describe(base::TypeBuilder<RandomRange>& type);

    float min = 0;
    float max = 0;
};

/// What happens once a system has stopped emitting and its last particle, and its children's, has died.
enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class SimulationSpace { Local, World };

enum class EmitterShape {
    Sphere,      ///< Outward in all directions.
    Hemisphere,  ///< Outward and up.
    Cone,        ///< Up, within `angle` of the y axis.
    Circle,      ///< Outward from the edge of a level circle, raised by `angle`.
    Box,         ///< Up, from anywhere within `boxSize`.
};

/// How a flat particle is turned.
enum class ParticleFacing { Camera, Up, Velocity, Tumble };

/// Emits, moves and draws particles, on game time. They take the scale of the object.
class ParticleSystem : public Drawable {
public:
    static void Describe(base::TypeBuilder<ParticleSystem>& type);

    enum class Children { Include, Skip };

    /// In data: `[time, count]`; the count may be a range.
    struct Burst {
        static void Describe(base::TypeBuilder<Burst>& type);

        int maxCount() const { return base::RoundToInt(count.max); }

        float time = 0;
        RandomRange count;
    };

    struct Particle {
        base::Vec3 position;  ///< In the simulation space, as is the velocity.
        base::Vec3 velocity;
        base::Vec3 tumbleAxis;
        base::Color startColor;
        float startSize = 1;
        float scale = 1;     ///< Of the object at birth, for a particle in world space.
        float rotation = 0;  ///< Degrees.
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

    /// Starts emitting from time 0. A looping system that is emitting just goes on.
    void Play(Children children = Children::Include);
    /// Stops emitting; the particles live out their lives.
    void Stop(Children children = Children::Include);
    void Clear(Children children = Children::Include);
    /// Adds particles now, playing or not.
    void Emit(int count);

    /// From `Play` until the stop action.
    bool isPlaying() const { return _isPlaying; }
    bool isEmitting() const { return _isEmitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    // For those who draw the particles themselves, and set `drawnByCameras` to false.
    std::span<const Particle> particles() const { return _particles; }
    /// In the simulation space.
    float SizeOf(const Particle& particle) const;
    base::Color ColorOf(const Particle& particle) const;

    void Submit(DrawList& list) override;

    float duration = 1;  ///< Seconds of emission, or of one loop.
    bool loop = false;
    bool playOnAwake = true;  ///< Plays, with its children, whenever it is activated.
    bool useUnscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 500;

    float rate = 0;  ///< Particles a second.
    std::vector<Burst> bursts;
    EmitterShape emitter = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    base::Vec3 boxSize{1};

    RandomRange lifetime{1, 1};
    RandomRange speed{1, 1};
    RandomRange size{0.2f, 0.2f};
    RandomRange rotation;
    RandomRange spin;                 ///< Degrees a second.
    std::vector<base::Color> colors;  ///< Each particle takes one; white without any.
    float gravity = 0;                ///< Downward, in units a second squared.
    float drag = 0;                   ///< The rate at which speed decays, per second.
    base::Curve sizeOverLife;         ///< A factor, over 0 to 1; none without keys.
    base::Gradient colorOverLife;

    FlatShape shape = FlatShape::Circle;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;  ///< Height over width.
    /// Drawn in place of `shape`.
    base::Shared<Mesh> mesh;
    /// By default unlit and blended for a shape, and lit for a mesh.
    base::Shared<Material> material;
    bool drawnByCameras = true;

private:
    friend class ParticleSimulation;

    void OnActivate() override;
    void OnDeactivate() override;

    template <class Visit>
    void ForFamily(Children children, Visit visit);
    void Advance(float seconds);
    void AdvanceEmission(float seconds);
    Particle MakeParticle() const;
    void FinishIfDone();
    base::Quat Orientation(const Particle& particle, base::Vec3 worldVelocity, base::Quat cameraRotation) const;

    std::vector<Particle> _particles;
    float _time = 0;
    float _owedParticles = 0;
    bool _isPlaying = false;
    bool _isEmitting = false;
};

}  // namespace engine
