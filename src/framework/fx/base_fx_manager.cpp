/*
 * Plays short visual effects at a position and starts the flights of currency and resource models.
 * On creation the manager turns each slot's template into a copy of its own, set up for the slot's
 * mode, and the static helpers then reach the slots through the instance. Play hands back an
 * object just in the two instantiate modes, so the text and tracer helpers stop when they get
 * none. Transfers bypass the slots and go straight to TransferAnimation.
 */
#include "framework/fx/base_fx_manager.h"

#include "base/reflection/type_builder.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "framework/fx/pool_manager.h"

namespace QAL::Core {
namespace {

using base::Ref;
using base::Vec3;
using engine::ParticleStopAction;
using engine::SceneObject;

constexpr float TRACER_LENGTH = 100;
constexpr float CURRENCY_SIZE = 0.5f;
constexpr float RESOURCE_SIZE = 0.35f;

// The model is only read here: the flight takes the mesh and materials of a mesh renderer found in
// it, so it must have one. The model's own scale multiplies the fitted size, so a resource with
// scale 2 flies at 0.7 instead of 0.35.
void MakeTransfer(const TransferModel& look, float size, double amount, Ref<SceneObject> fromPos,
                  Ref<SceneObject> toPos, TransferOptions options) {
    const auto renderer = look.model->GetComponentInChildren<engine::MeshRenderer>();
    const Vec3 scale = TransferAnimation::FindMeshScale(*renderer->mesh, size) * look.scale;
    TransferAnimation::CreateAnimation(renderer->mesh, renderer->sharedMaterials(),
                                       {look.position, base::FromEuler(look.rotation), scale}, amount, fromPos, toPos,
                                       std::move(options));
}

}  // namespace

void BaseFXManager::Describe(base::TypeBuilder<BaseFXManager>& type) {
    type.Field("hitParticle", &BaseFXManager::hitParticle);
    type.Field("collectStartEffect", &BaseFXManager::collectStartEffect);
    type.Field("collectEndEffect", &BaseFXManager::collectEndEffect);
    type.Field("floatingText", &BaseFXManager::floatingText).Field("weaponTracer", &BaseFXManager::weaponTracer);
    type.Field("meleeHitParticle", &BaseFXManager::meleeHitParticle);
    type.Field("bloodHitParticle", &BaseFXManager::bloodHitParticle);
}

void BaseFXManager::BaseFX::Describe(base::TypeBuilder<BaseFX>& type) {
    type.Field("templateObject", &BaseFX::templateObject).Field("creationMode", &BaseFX::creationMode);
    type.Field("poolSize", &BaseFX::poolSize);
}

void FXEvent::Describe(base::TypeBuilder<FXEvent>& type) {
    type.Method("MakeHitParticle", &FXEvent::MakeHitParticle);
    type.Method("MakeCollectStartEffect", &FXEvent::MakeCollectStartEffect);
    type.Method("MakeCollectEndEffect", &FXEvent::MakeCollectEndEffect);
}

void BaseFXManager::BaseFX::Initialize() {
    if (!templateObject) {
        return base::LogError("WARNING: An FXManager effect was not initialized due to having no template set");
    }
    // The copy takes the template's place, so the settings changed below do not touch the
    // original, which other slots may use too. It also gives each slot its own key in the pool
    // manager.
    templateObject = Instantiate(templateObject, &instance()->object());
    rootParticles = templateObject->GetComponent<engine::ParticleSystem>();
    cachedParticles = templateObject->GetComponentsInChildren<engine::ParticleSystem>();
    // Inactive from here on, so that copies made from it start inactive and can be placed before
    // they play.
    templateObject->SetActive(false);

    if (creationMode == CreationMode::INSTANTIATE || creationMode == CreationMode::INSTANTIATE_POOLED) {
        PrepareForCopies();
    } else {
        PrepareForReuse();
    }
    isInitialized = true;
}

void BaseFXManager::BaseFX::PrepareForCopies() {
    if (rootParticles) {
        // The root alone starts the effect and decides what happens at its end.
        for (const auto& particles : cachedParticles) {
            particles->playOnAwake = particles == rootParticles;
            if (particles != rootParticles) particles->stopAction = ParticleStopAction::None;
        }
        ParticleStopAction& stopAction = rootParticles->stopAction;
        // Left at None or Disable, finished copies would pile up in the scene. Destroy and
        // Callback stay as they were set.
        if (stopAction == ParticleStopAction::None || stopAction == ParticleStopAction::Disable) {
            stopAction = ParticleStopAction::Destroy;
        }
    }
    if (creationMode != CreationMode::INSTANTIATE_POOLED) return;

    if (rootParticles) {
        // Pooled copies must outlive their particles, so a Destroy, even one set just above, is
        // replaced here. None and Disable have become Destroy by now, so the warning appears for
        // any template that did not come with Callback.
        if (std::exchange(rootParticles->stopAction, ParticleStopAction::Callback) != ParticleStopAction::Callback) {
            base::LogWarning(
                "WARNING: The effect {}'s particles did not have a stop callback and would not have worked with "
                "ObjectPool - fixed at runtime",
                templateObject->name());
        }
        templateObject->GetOrAddComponent<ParticlePoolRelease>();
    }
    PoolManager::WarmPool(templateObject, poolSize, &instance()->object());
}

// One copy serves all plays, so it must not start by itself, keep looping or be removed at its
// end. World space leaves the particles of an earlier play where they are when the object moves
// on.
void BaseFXManager::BaseFX::PrepareForReuse() {
    for (const auto& particles : cachedParticles) {
        particles->playOnAwake = false;
        particles->loop = false;
        particles->stopAction = ParticleStopAction::None;
        particles->simulationSpace = engine::SimulationSpace::World;
        // One amount per particle system, in the order of cachedParticles, because Play pairs them
        // by index. Just the first burst counts: a system with bursts of 10 and 5 emits 10, and
        // one without bursts emits 0.
        cachedParticleEmissionAmounts.push_back(particles->bursts.empty() ? 0 : particles->bursts[0].maxCount());
    }
    // Activated last, once playOnAwake is off, so that activation plays nothing.
    templateObject->SetActive(true);
}

Ref<SceneObject> BaseFXManager::BaseFX::Play(Vec3 position) {
    if (!isInitialized) {
        base::LogError("The effect {} was not initialized! Remember to call Initialize() on your custom FX",
                       templateObject ? templateObject->name() : "(NULL)");
        return nullptr;
    }
    switch (creationMode) {
        case CreationMode::INSTANTIATE: {
            const Ref<SceneObject> copy = Instantiate(templateObject);
            // Placed while still inactive: activation starts the root particles, which must
            // already be at the right spot.
            copy->setPosition(position);
            copy->SetActive(true);
            return copy;
        }
        case CreationMode::INSTANTIATE_POOLED: return PoolManager::SpawnObject(templateObject, position);
        case CreationMode::CACHE_AND_PLAY:
            templateObject->setPosition(position);
            if (rootParticles) rootParticles->Play();
            break;
        case CreationMode::CACHE_AND_EMIT:
            templateObject->setPosition(position);
            for (size_t i = 0; i < cachedParticles.size(); ++i)
                cachedParticles[i]->Emit(cachedParticleEmissionAmounts[i]);
            break;
    }
    return nullptr;
}

void BaseFXManager::OnCreate() {
    // Must come first: it makes this the instance whose object the slots take as the parent of
    // their copies.
    SafeInstancedBehaviour::OnCreate();
    for (BaseFX* slot : {&hitParticle, &collectStartEffect, &collectEndEffect, &floatingText, &weaponTracer,
                         &meleeHitParticle, &bloodHitParticle}) {
        slot->Initialize();
    }
}

void BaseFXManager::MakeFloatingText(Vec3 position, std::string text, base::Color color) {
    const Ref<SceneObject> effect = instance()->floatingText.Play(position);
    if (!effect) return;
    const auto label = effect->GetComponentInChildren<engine::Label>();
    // A copy from a pool may still hold the text and colour of its last use, so both are set on
    // each play.
    label->text = std::move(text);
    label->color = color;
}

void BaseFXManager::MakeFloatingText(Vec3 position, const IAmountStyle& currency, double amount) {
    MakeFloatingText(position, currency.FormatAmount(amount), currency.amountColor());
}

void BaseFXManager::MakeWeaponTracer(Vec3 position, Vec3 direction, base::Color color) {
    const Ref<SceneObject> effect = instance()->weaponTracer.Play(position);
    if (!effect) return;
    const auto line = effect->GetComponent<engine::LineRenderer>();
    line->material()->color = color;
    line->SetPosition(0, position);
    // The line has a fixed length, whatever the length of direction: from the origin along (0, 0,
    // 5) it ends at (0, 0, 100).
    line->SetPosition(1, position + base::Normalized(direction) * TRACER_LENGTH);
}

void BaseFXManager::MakeCurrencyTransfer(const TransferModel& currency, double amount, Ref<SceneObject> fromPos,
                                         Ref<SceneObject> toPos, TransferOptions options) {
    MakeTransfer(currency, CURRENCY_SIZE, amount, fromPos, toPos, std::move(options));
}

void BaseFXManager::MakeResourceTransfer(const TransferModel& resource, double amount, Ref<SceneObject> fromPos,
                                         Ref<SceneObject> toPos, TransferOptions options) {
    MakeTransfer(resource, RESOURCE_SIZE, amount, fromPos, toPos, std::move(options));
}

}  // namespace QAL::Core
