/*
 * Runs particles from launch to drawing. Each frame the simulation calls Advance, which moves and
 * ages them, drops the dead and then emits new ones, and afterwards FinishIfDone, which runs the
 * stop action once the whole family is spent. _isEmitting says that new particles still come,
 * _isPlaying that the stop action is still owed. Positions and velocities stay in the simulation
 * space: a local system applies the object's transform when drawing, a world one at birth.
 */
#include "engine/particles/particle_system.h"

#include "base/random.h"
#include "base/reflection/type_builder.h"
#include "engine/assets/data_reader.h"
#include "engine/particles/particle_simulation.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using base::Quat;
using base::Random;
using base::Vec3;

/// Bounds how often a loop can start within one frame.
constexpr float MIN_DURATION = 0.01f;

float Draw(RandomRange range) { return Random::Range(range.min, range.max); }

// A scalar fills both ends, so 3 reads as 3 to 3 and each draw gives 3. The cast holds because the
// function is attached to RandomRange alone.
bool ReadOneNumber(void* record, const DataNode& node, const DataReader& reader) {
    if (!node.isScalar()) return false;
    RandomRange& range = *static_cast<RandomRange*>(record);
    reader.Read(base::ValueAt(range.min), node);
    range.max = range.min;
    return true;
}

float UniformScaleOf(const SceneObject& object) {
    // A mirrored axis counts by its length, and the largest one wins: (1, -3, 2) gives 3.
    const Vec3 scale = glm::abs(object.lossyScale());
    return std::max({scale.x, scale.y, scale.z});
}

const Material& FlatMaterial() {
    static const Material material = [] {
        Material blended;
        blended.shader = Shader::Unlit;
        blended.blend = Blend::Alpha;
        blended.doubleSided = true;
        return blended;
    }();
    return material;
}

/// Where a particle starts, and the direction that it leaves in.
base::Ray Launch(const ParticleSystem& system) {
    const float angle = system.angle * base::DEG_TO_RAD;
    const Vec3 outward = base::AngleAxis(Random::Range(0.0f, 360.0f), base::UP) * base::FORWARD;
    switch (system.emitter) {
        case EmitterShape::Cone: {
            // The root spreads the starts evenly over the disc: a draw of 0.25 gives 0.5, so a
            // quarter of them fall within half the radius, which holds a quarter of the area. The
            // same share scales the tilt, from straight up in the middle to the full angle at the
            // rim.
            const float share = std::sqrt(Random::Value());
            return {outward * share * system.radius,
                    base::UP * std::cos(angle * share) + outward * std::sin(angle * share)};
        }
        case EmitterShape::Circle:
            return {outward * system.radius, outward * std::cos(angle) + base::UP * std::sin(angle)};
        case EmitterShape::Box:
            return {(Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * system.boxSize, base::UP};
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: break;
    }
    Vec3 direction = Random::OnUnitSphere();
    if (system.emitter == EmitterShape::Hemisphere) direction.y = std::abs(direction.y);
    // The cube root evens out the ball's volume in the same way: 0.125 gives 0.5, as half the
    // radius holds an eighth of the volume.
    return {direction * system.radius * std::cbrt(Random::Value()), direction};
}

}  // namespace

void RandomRange::Describe(base::TypeBuilder<RandomRange>& type) {
    type.Attribute(CustomData{ReadOneNumber}).Field("min", &RandomRange::min).Field("max", &RandomRange::max);
}

void ParticleSystem::Burst::Describe(base::TypeBuilder<Burst>& type) {
    type.Field("time", &Burst::time).Field("count", &Burst::count);
}

void ParticleSystem::Describe(base::TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("rate", &ParticleSystem::rate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("emitter", &ParticleSystem::emitter)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("boxSize", &ParticleSystem::boxSize);
    type.Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("colors", &ParticleSystem::colors)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Field("shape", &ParticleSystem::shape)
        .Field("facing", &ParticleSystem::facing)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("mesh", &ParticleSystem::mesh)
        .Field("material", &ParticleSystem::material)
        .Field("drawnByCameras", &ParticleSystem::drawnByCameras);
    // Lambdas are needed here because a member pointer carries no default argument. Both calls
    // include the children.
    type.Method("Play", [](ParticleSystem& system) { system.Play(); })
        .Method("Stop", [](ParticleSystem& system) { system.Stop(); })
        .Method("Emit", &ParticleSystem::Emit);
}

template <class Visit>
void ParticleSystem::ForFamily(Children children, Visit visit) {
    visit(*this);
    if (children == Children::Skip) return;
    object().Walk(Inactive::Skip, [&](const SceneObject& member) {
        const base::Ref<ParticleSystem> system = member.GetComponent<ParticleSystem>();
        if (system && &member != &object()) visit(*system);
        return true;
    });
}

void ParticleSystem::Play(Children children) {
    ForFamily(children, [](ParticleSystem& system) {
        // A one-shot system that is still emitting starts over, while its live particles stay.
        if (!system.isActiveAndEnabled() || (system.loop && system._isEmitting)) return;
        system._isPlaying = system._isEmitting = true;
        system._time = system._owedParticles = 0;
    });
}

void ParticleSystem::Stop(Children children) {
    ForFamily(children, [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear(Children children) {
    ForFamily(children, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (!isActiveAndEnabled()) return;
    // At the cap the difference is zero or, after maxParticles was lowered, negative, and nothing
    // is added. What does not fit is dropped, not owed.
    for (count = std::min(count, maxParticles - particleCount()); count > 0; --count)
        _particles.push_back(MakeParticle());
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    // The lifetime is never zero, since MakeParticle keeps it at MIN_DURATION or more. A curve
    // that dips below zero gives size 0 instead of a flipped particle.
    const float factor = sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(particle.age / particle.lifetime);
    return particle.startSize * particle.scale * std::max(factor, 0.0f);
}

base::Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * colorOverLife.Evaluate(particle.age / particle.lifetime);
}

void ParticleSystem::OnActivate() {
    Drawable::OnActivate();
    ParticleSimulation::current().Add(*this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDeactivate() {
    Drawable::OnDeactivate();
    ParticleSimulation::current().Remove(*this);
    _particles.clear();
    // Clearing the flags also cancels a pending stop action.
    _isPlaying = _isEmitting = false;
}

void ParticleSystem::Advance(float seconds) {
    if (!_particles.empty()) {
        // Gravity pulls down in the world, so a local system needs that direction turned into its
        // own space.
        const Vec3 down =
            simulationSpace == SimulationSpace::Local ? object().InverseTransformDirection(-base::UP) : -base::UP;
        // Exponential decay makes drag independent of the frame rate: two steps of 0.1 s keep the
        // same share of speed as one of 0.2 s.
        const float keptSpeed = std::exp(-drag * seconds);
        for (Particle& particle : _particles) {
            particle.velocity = (particle.velocity + down * gravity * particle.scale * seconds) * keptSpeed;
            particle.position += particle.velocity * seconds;
            particle.rotation += particle.spin * seconds;
            particle.age += seconds;
        }
        // The dead go before emission, which frees their places under maxParticles in the same
        // frame.
        std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    AdvanceEmission(seconds);
}

void ParticleSystem::AdvanceEmission(float seconds) {
    // Without this floor, a looping system of duration 0 would never use up its seconds, and the
    // loop below would not end.
    const float length = std::max(duration, MIN_DURATION);
    // Each pass runs to the end of the frame or of the duration, whichever is nearer. With a
    // duration of 1, time 0.75 and 0.5 s to spend, the first pass reaches 1 and the second, if
    // looping, goes from 0 to 0.25; a one-shot system stops at 1.
    while (_isEmitting && seconds > 0) {
        const float end = std::min(_time + seconds, length);
        for (const Burst& burst : bursts) {
            // The interval is half open, so a burst on the border of two frames fires once, and
            // one at or past the duration does not fire.
            if (burst.time >= _time && burst.time < end) Emit(base::RoundToInt(Draw(burst.count)));
        }
        _owedParticles += rate * std::max(end - _time, 0.0f);
        // Fractions carry over: at rate 10 and steps of 0.25 s, 2.5 are owed and 2 emitted, then
        // the kept 0.5 and the new 2.5 make 3.
        const float due = std::floor(_owedParticles);
        _owedParticles -= due;
        Emit(base::TruncateToInt(due));

        seconds -= end - _time;
        _time = end;
        if (end < length) return;
        _time = 0;
        _isEmitting = loop;
    }
}

ParticleSystem::Particle ParticleSystem::MakeParticle() const {
    const base::Ray launch = Launch(*this);
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Draw(speed),
                      .tumbleAxis = Random::OnUnitSphere(),
                      .startSize = Draw(size),
                      .rotation = Draw(rotation),
                      .spin = Draw(spin),
                      .lifetime = std::max(Draw(lifetime), MIN_DURATION)};
    if (!colors.empty()) particle.startColor = colors[Random::Range(0, static_cast<int>(colors.size()))];
    // World particles take the object's pose and scale once, at birth, and no longer follow it.
    // Local ones keep scale 1.
    if (simulationSpace == SimulationSpace::World) {
        particle.position = object().TransformPoint(particle.position);
        particle.velocity = base::TransformVector(object().localToWorld(), particle.velocity);
        particle.scale = UniformScaleOf(object());
    }
    return particle;
}

void ParticleSystem::FinishIfDone() {
    // Particles from Emit alone do not lead to a stop action, as only Play sets _isPlaying.
    if (!_isPlaying || _isEmitting || !_particles.empty()) return;
    bool isAlive = false;
    ForFamily(Children::Include, [&](const ParticleSystem& system) {
        isAlive = isAlive || system._isEmitting || !system._particles.empty();
    });
    if (isAlive) return;

    // Cleared before the action, so that a callback that calls Play is not undone.
    _isPlaying = false;
    switch (stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: object().SetActive(false); break;
        case ParticleStopAction::Destroy: object().Destroy(); break;
        case ParticleStopAction::Callback: object().Notify(&Component::OnParticlesStopped); break;
    }
}

Quat ParticleSystem::Orientation(const Particle& particle, Vec3 worldVelocity, Quat cameraRotation) const {
    switch (facing) {
        case ParticleFacing::Camera: break;
        case ParticleFacing::Up: return base::FromEuler({mesh ? 0 : 90, particle.rotation, 0});
        case ParticleFacing::Tumble: return base::AngleAxis(particle.rotation, particle.tumbleAxis);
        case ParticleFacing::Velocity: {
            // Only the motion across the view counts. Seen as (1, 0), it gives atan2(-1, 0), a
            // turn of -90 degrees; the particle's own rotation is not used.
            const Vec3 seen = glm::conjugate(cameraRotation) * worldVelocity;
            return cameraRotation * base::AngleAxis(std::atan2(-seen.x, seen.y) * base::RAD_TO_DEG, base::FORWARD);
        }
    }
    return cameraRotation * base::AngleAxis(particle.rotation, base::FORWARD);
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.empty() || !drawnByCameras) return;
    const Mesh& drawn = mesh ? *mesh : MeshOf(shape);
    const Material& look = material ? *material : mesh ? *Material::Default() : FlatMaterial();
    const bool isLocal = simulationSpace == SimulationSpace::Local;
    const base::Mat4 toWorld = isLocal ? object().localToWorld() : base::Mat4();
    // World particles already carry the scale within SizeOf, so applying it here as well would
    // count it twice.
    const Vec3 proportions = Vec3(1, stretch, 1) * (isLocal ? UniformScaleOf(object()) : 1);

    for (const Particle& particle : _particles) {
        const Quat turn =
            Orientation(particle, base::TransformVector(toWorld, particle.velocity), list.view().rotation);
        const base::Mat4 matrix =
            base::Trs(base::TransformPoint(toWorld, particle.position), turn, proportions * SizeOf(particle));
        if (list.Sees(drawn.bounds().Transformed(matrix)))
            list.AddSurface(drawn, 0, look, matrix, ColorOf(particle), object().position());
    }
}

}  // namespace engine
