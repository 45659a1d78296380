/*
 * Gives the two ways an item instance comes about: crafting, which copies a catalogue entry and
 * lets it roll itself, and restoring, which copies an entry and lays the saved values over it.
 * Both hand back an absent item when no copy could be made.
 */
#include "gameplay/items/item.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/sprite.h"
#include "gameplay/ai/base_enemy_character.h"
#include "gameplay/character/base_player_character.h"

namespace QAL {

using base::Json;
using base::Ref;
using base::Shared;

namespace ItemSystem {

void Item::Describe(base::TypeBuilder<Item>& type) {
    type.Base<BaseScriptableType>();
    type.Field("name", &Item::itemName).Field("value", &Item::value).Field("icon", &Item::icon);
    type.Field("templateWorldModel", &Item::templateWorldModel);
}

Ref<BaseEnemyCharacter> Item::ownerEnemy() const { return owner.As<BaseEnemyCharacter>(); }

Ref<BasePlayerCharacter> Item::ownerPlayer() const { return owner.As<BasePlayerCharacter>(); }

// A missing key keeps what the item already has, so a save without a value falls back on the
// catalogue's.
void Item::DeserializeJSON(const Json& data) {
    type = data.value("id", type);
    value = data.value("value", value);
}

Shared<GameItem> ItemDatabase::CraftInstance(std::string_view id, const std::optional<Crafting::Context>& context) {
    Shared<GameItem> item = CreateInstance(id);
    if (item) item->OnCrafted(context);
    return item;
}

Shared<GameItem> ItemDatabase::Restore(const Json& saved) {
    const std::string id = saved.value("id", "");
    Shared<GameItem> item = CreateInstance(id);
    item ? item->DeserializeJSON(saved) : base::LogError("The saved item '{}' is not in the catalogue", id);
    return item;
}

}  // namespace ItemSystem

}  // namespace QAL
