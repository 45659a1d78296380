#pragma once

#include "base/math/color.h"
#include "framework/core/singletons.h"
#include "framework/tween/transfer_animation.h"

namespace engine {
class ParticleSystem;
}

namespace QAL {

/// How amounts of something are written. Currencies implement it.
class IAmountStyle {
public:
    virtual ~IAmountStyle() = default;

    virtual std::string FormatAmount(double amount) const = 0;
    virtual base::Color amountColor() const = 0;
};

/// The model that stands for a currency or a resource in flight, and its pose there.
struct TransferModel {
    base::Ref<engine::SceneObject> model;
    base::Vec3 position;
    base::Vec3 rotation;  ///< Degrees.
    base::Vec3 scale{1};  ///< On top of the scale that fits the model to its size in flight.
};

}  // namespace QAL

namespace QAL::Core {

/// The effects service. A game derives its own from it, and initialises the slots that it adds.
class BaseFXManager : public SafeInstancedBehaviour<BaseFXManager> {
public:
    static void Describe(base::TypeBuilder<BaseFXManager>& type);

    enum class CreationMode {
        INSTANTIATE,         ///< A copy for each play, which its particles destroy.
        INSTANTIATE_POOLED,  ///< A copy from a pool, which goes back when its particles stop.
        CACHE_AND_PLAY,      ///< One copy, moved and played again.
        CACHE_AND_EMIT,      ///< One copy, moved and made to emit its bursts.
    };

    /// One effect slot.
    class BaseFX {
    public:
        static void Describe(base::TypeBuilder<BaseFX>& type);

        virtual ~BaseFX() = default;

        /// Replaces the template by a prepared copy under the manager.
        virtual void Initialize();
        /// Gives the object that plays, in the two modes that have one for each play.
        virtual base::Ref<engine::SceneObject> Play(base::Vec3 position);

        base::Ref<engine::SceneObject> templateObject;
        CreationMode creationMode = CreationMode::INSTANTIATE;
        int poolSize = 32;

    private:
        void PrepareForCopies();
        void PrepareForReuse();

        bool isInitialized = false;
        base::Ref<engine::ParticleSystem> rootParticles;
        std::vector<base::Ref<engine::ParticleSystem>> cachedParticles;
        std::vector<int> cachedParticleEmissionAmounts;
    };

    class PositionEffect : public BaseFX {};

    static void MakeHitParticle(base::Vec3 position) { instance()->hitParticle.Play(position); }
    static void MakeCollectStartEffect(base::Vec3 position) { instance()->collectStartEffect.Play(position); }
    static void MakeCollectEndEffect(base::Vec3 position) { instance()->collectEndEffect.Play(position); }
    static void MakeMeleeHitParticle(base::Vec3 position) { instance()->meleeHitParticle.Play(position); }
    static void MakeBloodHitParticle(base::Vec3 position) { instance()->bloodHitParticle.Play(position); }

    // The slots of the text and the tracer need one of the two instantiate modes.
    static void MakeFloatingText(base::Vec3 position, std::string text, base::Color color);
    static void MakeFloatingText(base::Vec3 position, const IAmountStyle& currency, double amount);
    static void MakeWeaponTracer(base::Vec3 position, base::Vec3 direction, base::Color color);

    static void MakeCurrencyTransfer(const TransferModel& currency, double amount,
                                     base::Ref<engine::SceneObject> fromPos, base::Ref<engine::SceneObject> toPos,
                                     TransferOptions options = {});
    static void MakeResourceTransfer(const TransferModel& resource, double amount,
                                     base::Ref<engine::SceneObject> fromPos, base::Ref<engine::SceneObject> toPos,
                                     TransferOptions options = {});

    PositionEffect hitParticle;
    PositionEffect collectStartEffect;
    PositionEffect collectEndEffect;
    PositionEffect floatingText;
    PositionEffect weaponTracer;
    PositionEffect meleeHitParticle;
    PositionEffect bloodHitParticle;

protected:
    BaseFXManager() = default;

    void OnCreate() override;
};

/// Lets animations and wired events play effects.
class FXEvent : public engine::Component {
public:
    static void Describe(base::TypeBuilder<FXEvent>& type);

    void MakeHitParticle(base::Vec3 position) { BaseFXManager::MakeHitParticle(position); }
    void MakeCollectStartEffect(base::Vec3 position) { BaseFXManager::MakeCollectStartEffect(position); }
    void MakeCollectEndEffect(base::Vec3 position) { BaseFXManager::MakeCollectEndEffect(position); }
};

}  // namespace QAL::Core
