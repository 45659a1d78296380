#pragma once

#include "engine/scene/wired_event.h"
#include "gameplay/economy/resource.h"
#include "gameplay/quests/quest.h"

namespace QAL::Components {

class QuestHelperCollectItems;

/// On an object that counts toward a quest when the player touches it.
class QuestCollectItem : public engine::Component {
public:
    static void Describe(base::TypeBuilder<QuestCollectItem>& type);

    /// Does nothing while the quest is not active.
    void OnCollect();
    void OnZoneEnter(base::Ref<engine::Collider> other) override;

    base::Ref<QuestHelperCollectItems> questHelper;
    engine::WiredEvent<> onCollectable;  ///< When the quest is assigned.
    bool collected = false;

private:
    void OnCreate() override;
};

/// Beside a `ManualProgressQuest`: one point for each of its objects. It saves which have been collected.
class QuestHelperCollectItems : public engine::Component, public virtual IJsonSerializable, public ISaveLoad {
public:
    static void Describe(base::TypeBuilder<QuestHelperCollectItems>& type);

    enum class SpawnType { ITEMS_ALWAYS_PRESENT, ITEMS_SPAWN_ON_ASSIGN };

    /// False when the quest is not active.
    bool OnCollected(engine::SceneObject& item);
    /// For authoring: makes the quest's target the number of objects.
    void OnEditorValidate();

    void Save() override;
    void Load() override;
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    SpawnType spawnType = SpawnType::ITEMS_ALWAYS_PRESENT;
    std::vector<base::Ref<engine::SceneObject>> items;  ///< The save relies on their order.

private:
    void OnCreate() override;
    void OnFirstFrame() override { RestoreItems(); }
    void OnAssigned();
    void RestoreItems();

    base::Ref<ManualProgressQuest> quest;
};

}  // namespace QAL::Components
