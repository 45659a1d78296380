/*
 * Turns a list of scene objects into the items of a counting quest. The helper gives each object a
 * `QuestCollectItem`, which reports back when a player character enters its zone; the helper then
 * adds 1 to the quest, hides the object and saves. Whether an object is active doubles as the
 * record of whether it was collected, so the order of hiding, saving and restoring matters.
 */
#include "gameplay/quests/quest_helper_collect_items.h"

#include "base/reflection/type_builder.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "framework/core/game_settings.h"
#include "framework/fx/base_fx_manager.h"
#include "framework/persistence/database.h"
#include "gameplay/character/base_player_character.h"

namespace QAL::Components {

using base::Json;
using base::Ref;
using engine::SceneObject;

namespace {

constexpr std::string_view ITEMS_KEY = "items";

}  // namespace

void QuestCollectItem::Describe(base::TypeBuilder<QuestCollectItem>& type) {
    type.Field("onCollectable", &QuestCollectItem::onCollectable);
}

void QuestCollectItem::OnCreate() {
    object().setLayer(GameSettings::instance()->layerWorld);
    object().GetOrAddComponent<engine::RigidBody>()->setKinematic(true);
    object().AddComponent<engine::SphereCollider>()->setTrigger(true);
}

void QuestCollectItem::OnZoneEnter(Ref<engine::Collider> other) {
    // The collider may sit on a child of the character, so its parents are searched too.
    if (other->GetComponentInParent<BasePlayerCharacter>()) OnCollect();
}

void QuestCollectItem::OnCollect() {
    if (collected) return;
    // The helper refuses while the quest is not active. `collected` then stays false, and entering
    // again later can still succeed.
    collected = questHelper->OnCollected(object());
    if (collected) Core::BaseFXManager::MakeCollectStartEffect(object().position());
}

void QuestHelperCollectItems::Describe(base::TypeBuilder<QuestHelperCollectItems>& type) {
    type.Field("spawnType", &QuestHelperCollectItems::spawnType).Field("items", &QuestHelperCollectItems::items);
}

void QuestHelperCollectItems::OnCreate() {
    quest = GetComponent<ManualProgressQuest>();
    // Subscribed at creation, because a quest that was saved as active raises `onAssigned` as
    // early as its first frame.
    quest->onAssigned.Add(this, &QuestHelperCollectItems::OnAssigned);
    // Each item adds 1, so the target has to equal their number: with 5 items and a target of 6,
    // the items alone would never finish the quest. A mismatch is only logged.
    if (quest->progressTargetValue != std::ssize(items))
        base::LogError("Quest {} has mismatched target progress!", quest->id);
    for (const Ref<SceneObject>& item : items) item->GetOrAddComponent<QuestCollectItem>()->questHelper = this;
}

void QuestHelperCollectItems::OnEditorValidate() {
    quest = GetComponent<ManualProgressQuest>();
    // Keeps the target equal to the number of items while the scene is edited, which `OnCreate`
    // relies on.
    quest->progressTargetValue = static_cast<double>(items.size());
}

void QuestHelperCollectItems::OnAssigned() {
    // The quest is assigned again at each start, and what was collected before must not come back.
    if (spawnType == SpawnType::ITEMS_SPAWN_ON_ASSIGN) RestoreItems();
    for (const Ref<SceneObject>& item : items) item->GetComponent<QuestCollectItem>()->onCollectable.Raise();
}

void QuestHelperCollectItems::RestoreItems() {
    const bool areOut = !quest->readyToComplete() && (spawnType == SpawnType::ITEMS_ALWAYS_PRESENT || quest->active());
    for (const Ref<SceneObject>& item : items) item->SetActive(areOut);
    // Has to follow the loop, which switches all items alike; loading then hides those already
    // collected. With no saved array the items stay as the loop left them.
    Load();
}

bool QuestHelperCollectItems::OnCollected(SceneObject& item) {
    // Tested before progress is added, since the last item may complete the quest within
    // `AddProgress` and so make it inactive.
    if (!quest->active()) return false;
    quest->AddProgress(1);
    // Hidden before saving, because `SerializeJSON` reads the collected state from the object's
    // active flag.
    item.SetActive(false);
    Save();
    return true;
}

// Stored under the quest's id with a key of its own, apart from the quest's own record, which is
// in the store "quest".
void QuestHelperCollectItems::Save() { Database::Write(quest->id, ITEMS_KEY, SerializeJSON()); }

void QuestHelperCollectItems::Load() { DeserializeJSON(Database::Read<Json>(quest->id, ITEMS_KEY, "{}")); }

Json QuestHelperCollectItems::SerializeJSON() {
    // Entries are matched by position alone: three items with the second one collected give false,
    // true, false. Reordering `items` would hand saved states to the wrong objects.
    Json saved = Json::array();
    for (const Ref<SceneObject>& item : items) saved.push_back({{"collected", !item->activeSelf()}});
    return saved;
}

void QuestHelperCollectItems::DeserializeJSON(const Json& data) {
    if (!data.is_array()) return;
    // Stops at the shorter list, so items added since the save keep the state they have.
    for (size_t index = 0; index < std::min(data.size(), items.size()); ++index)
        items[index]->SetActive(!data[index].value("collected", false));
}

}  // namespace QAL::Components
