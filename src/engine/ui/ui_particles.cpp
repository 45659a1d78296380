/*
 * Simulates particles in the object's own space and draws them as turned, tinted quads. `Play`
 * emits a burst and starts the clock, `LateTick` emits by rate, moves and retires particles, and
 * `Paint` derives size, turn, colour and pull from a particle's age without changing it. `Stop`
 * ends emission alone, while deactivation also clears what is in flight.
 */
#include "engine/ui/ui_particles.h"

#include "base/random.h"
#include "base/reflection/type_builder.h"
#include "engine/scene/time.h"
#include "engine/ui/drawing/painter.h"

namespace engine {

using base::Random;
using base::Vec2;

namespace {

// `Emit` drops what goes beyond this and does not make up for it later: with 990 alive, a burst of
// 20 adds 10.
constexpr size_t MAX_PARTICLES = 1000;

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

Vec2 Heading(float degrees) { return {std::cos(degrees * base::DEG_TO_RAD), std::sin(degrees * base::DEG_TO_RAD)}; }

}  // namespace

void UiParticles::Describe(base::TypeBuilder<UiParticles>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UiParticles::sprite)
        .Field("playOnActivate", &UiParticles::playOnActivate)
        .Field("burst", &UiParticles::burst)
        .Field("rate", &UiParticles::rate)
        .Field("duration", &UiParticles::duration)
        .Field("loop", &UiParticles::loop)
        .Field("area", &UiParticles::area)
        .Field("lifetime", &UiParticles::lifetime)
        .Field("speed", &UiParticles::speed)
        .Field("angle", &UiParticles::angle)
        .Field("size", &UiParticles::size)
        .Field("spin", &UiParticles::spin)
        .Field("gravity", &UiParticles::gravity)
        .Field("drag", &UiParticles::drag)
        .Field("colors", &UiParticles::colors)
        .Field("sizeOverLife", &UiParticles::sizeOverLife)
        .Field("colorOverLife", &UiParticles::colorOverLife)
        .Field("attractor", &UiParticles::attractor)
        .Method("Play", &UiParticles::Play)
        .Method("Stop", &UiParticles::Stop);
}

void UiParticles::Play() {
    _isEmitting = true;
    // The clock restarts but `_owed` is kept, so a looping effect does not lose its fraction of a
    // particle at the seam.
    _elapsed = 0;
    Emit(burst);
}

void UiParticles::Emit(int count) {
    for (; count > 0 && _particles.size() < MAX_PARTICLES; --count) {
        Particle& particle = _particles.emplace_back();
        // Subtracting a half centres the box on the origin. With no `area`, particles all start at
        // the origin.
        particle.position = area * Vec2{Random::Value() - 0.5f, Random::Value() - 0.5f};
        particle.velocity = Heading(Within(angle));
        particle.velocity *= Within(speed);
        particle.size = Within(size);
        particle.spin = Within(spin);
        particle.lifetime = Within(lifetime);
        if (!colors.empty()) particle.color = colors[Random::Range(0, static_cast<int>(colors.size()))];
    }
}

void UiParticles::OnActivate() {
    if (playOnActivate) Play();
}

void UiParticles::OnDeactivate() {
    Stop();
    Clear();
}

void UiParticles::LateTick() {
    // The cap keeps a long frame from flinging particles far in one step.
    const float seconds = std::min(Time::unscaledDeltaTime(), Time::MAX_DELTA_TIME);
    if (_isEmitting) EmitOverTime(seconds);
    for (Particle& particle : _particles) {
        // Exponential decay slows a particle by the same factor however the time is split into
        // frames: a drag of 1 leaves about 37% of the speed after a second, gravity aside.
        particle.velocity = (particle.velocity + gravity * seconds) * std::exp(-drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Runs after ageing, so the particles that remain are younger than their lifetime.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void UiParticles::EmitOverTime(float seconds) {
    // At a rate of 50 and frames of 0.016 s, 0.8 is owed after the first and nothing comes out;
    // the second makes it 1.6, which emits one and carries 0.6 over.
    _owed += rate * seconds;
    Emit(base::TruncateToInt(_owed));
    _owed -= std::trunc(_owed);
    _elapsed += seconds;
    // A loop goes through `Play`, so the burst is repeated in every round. `Stop` lets the
    // particles in flight live out their time.
    if (_elapsed >= duration) loop ? Play() : Stop();
}

void UiParticles::Paint(Painter& painter) {
    if (_particles.empty()) return;
    // One picture, made for the largest, serves them all.
    const Vec2 shape = sprite ? glm::max(sprite->size(), Vec2(1)) : Vec2(1);
    // Dividing by the long side makes a particle's size the length of that side: a 200 by 100
    // sprite at size 50 is drawn 50 by 25, before `sizeOverLife`.
    const float longSide = std::max(shape.x, shape.y);
    const Patch patch =
        sprite ? painter.atlas().PatchOf(*sprite, painter.rasterScale() * size.y / longSide) : painter.atlas().White();
    // The attractor is brought into this object's space, where the particles' positions are kept.
    const Vec2 goal = attractor ? Vec2(object().InverseTransformPoint(attractor->position())) : Vec2();

    for (const Particle& particle : _particles) {
        const float life = base::InverseLerp(0, particle.lifetime, particle.age);
        // The cube holds the pull back until late: halfway through life a particle is drawn an
        // eighth of the way to the goal, and at the end on it. The simulated position is left
        // alone.
        const Vec2 center = attractor ? base::Lerp(particle.position, goal, life * life * life) : particle.position;
        const Vec2 extent = shape / longSide * particle.size * sizeOverLife.Evaluate(life);
        const Vec2 right = Heading(particle.spin * particle.age);
        const base::Color shade = color * particle.color * colorOverLife.Evaluate(life);
        const auto corner = [&](Vec2 at) {
            const Vec2 reach = (at - 0.5f) * extent;
            // `right` turned a quarter anticlockwise serves as the up axis, so the quad turns
            // without skewing.
            return Painter::Corner{center + right * reach.x + Vec2(-right.y, right.x) * reach.y, patch.At(at), shade};
        };
        // The corners go round the edge in order; swapping two would make the outline cross
        // itself.
        const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
        painter.DrawPolygon(*patch.texture, corners);
    }
}

}  // namespace engine
