#pragma once

#include <optional>

#include "engine/scene/wired_event.h"
#include "framework/core/timed_spawner_options.h"
#include "gameplay/entity/entity.h"

namespace QAL {

class GenericAnimation;

/// Fills a row of slots over time, and notices when they are harvested. All of it that does not depend on what is
/// produced; `BaseSpawnController` adds the type.
class SpawnSchedule : public Entity {
public:
    static void Describe(base::TypeBuilder<SpawnSchedule>& type);

    using TimingType = TimedSpawnerOptions::TimingType;

    static constexpr int NO_SLOT = -1;

    // An item that has been destroyed keeps its slot until `OnItemDestroyed` hears of it.
    bool hasItems() const { return numItems() > 0; }
    int numItems() const;
    bool isFullyProduced() { return numItems() >= GetMaxProduction(); }
    float productionDt();
    int firstFreeItemSlot() const { return FirstSlot(false); }
    int lastFreeItemSlot() const;
    int firstOccupiedItemSlot() const { return FirstSlot(true); }

    virtual int maxProductionAdd() const { return 0; }
    /// Scales the waiting times, and the animation's speed as well.
    virtual float speedMultiplier() const { return 1; }
    virtual int finalMaxProduction() const { return maxProduction + maxProductionAdd(); }
    virtual float finalTimeToProductionAfterHarvest() const { return Scaled(timeToProductionAfterHarvest); }
    virtual float finalTimeToMaxProduction() const { return Scaled(timeToMaxProduction); }
    virtual float finalProductionAnimationSpeed() const { return Scaled(productionAnimationSpeed); }
    virtual float finalTimeBetweenProductionAnimations() const { return Scaled(timeBetweenProductionAnimations); }

    /// Also lengthens the row to that many slots. It never shortens it.
    virtual int GetMaxProduction();
    /// Whether `maxProduction` is worked out rather than authored.
    virtual bool EditorDisableMaxProductionField() const { return false; }
    virtual void DoProduce();
    virtual void ProduceAll();
    /// Empties the item's slot. One that has none changes nothing.
    virtual void OnItemDestroyed(base::Ref<engine::Component> item);

    int maxProduction = 5;
    float timeToProductionAfterHarvest = 10;
    bool requireFullHarvestToProduce = false;  ///< A full row has to be emptied before anything new is produced.
    TimingType timing = TimingType::FIXED_TIME;
    float timeToMaxProduction = 5;  ///< To fill an empty row, at a fixed time.
    base::Ref<GenericAnimation> productionAnimation;
    std::string productionAnimationType;
    float productionAnimationSpeed = 1;
    float timeBetweenProductionAnimations = 1;
    bool matchAnimationToProduction = false;  ///< Holds the next animation at `productionDt`.
    base::Ref<GenericAnimation> deltaProductionAnimation;
    std::string deltaProductionAnimationType;
    bool useEngineEvents = false;  ///< Whether the next two are raised.
    engine::WiredEvent<> OnProductionBegin;
    engine::WiredEvent<> OnHarvestComplete;
    bool debug = false;

    base::Event<> onProductionComplete;
    base::Event<> onHarvest;
    base::Event<> onHarvestComplete;
    bool isProductionEnabled = false;
    bool isProductionHarvestLocked = false;

protected:
    SpawnSchedule() = default;

    virtual void ProduceItem() = 0;
    void Tick() override;
    /// How every `Produce` starts: the log line, and the pose of the animation.
    void NoteProduction();

    std::vector<std::optional<base::Ref<engine::Component>>> activeItemSlots;

private:
    float Scaled(float value) const { return std::max(value * speedMultiplier(), 0.0f); }
    int FirstSlot(bool isOccupied) const;
    void PlayProductionAnimation();
    void MatchAnimation();
    void AnnounceBegin();
    void CompleteProduction();

    // Game time.
    float lastProduce = 0;
    float lastHarvest = 0;
    bool isPlayingProduceAnimation = false;
};

template <class T>
class BaseSpawnController : public SpawnSchedule {
public:
    /// An override makes the item, puts it into a slot, and raises `onProduce`.
    virtual base::Ref<T> Produce() {
        base::LogError("Default Produce() was called! You need to override this function and make it spawn something");
        return nullptr;
    }

    virtual void SetItemSlot(int index, base::Ref<T> item) {
        activeItemSlots.at(index) = item ? std::optional<base::Ref<engine::Component>>(item) : std::nullopt;
    }
    virtual base::Ref<T> GetItemSlot(int index) const {
        return activeItemSlots.at(index).value_or(nullptr).template As<T>();
    }

    /// One for each slot; absent for an empty one.
    std::vector<base::Ref<T>> items() const {
        std::vector<base::Ref<T>> all;
        for (int index = 0; index < std::ssize(activeItemSlots); ++index) all.push_back(GetItemSlot(index));
        return all;
    }

    base::Event<base::Ref<T>> onProduce;

private:
    void ProduceItem() final { Produce(); }
};

}  // namespace QAL
