#pragma once

#include "framework/core/catalogues.h"

namespace engine {
class Sprite;
}

namespace QAL {

class BaseEnemyCharacter;
class BasePlayerCharacter;
class GameCharacter;

struct Crafting {
    /// Of these, the rolling of stats reads only the luck.
    struct Context {
        bool useTargetLevel = false;
        int targetLevel = 1;
        int levelRangeBelow = 5;
        int levelRangeAbove = 5;
        float luck = 0;
    };

    static inline base::Event<> onItemCrafted;  ///< For a game to raise.
};

namespace ItemSystem {

/// An entry of the item catalogue. The game works on copies of it.
class Item : public BaseScriptableType {
public:
    static void Describe(base::TypeBuilder<Item>& type);

    virtual std::string displayName() const { return itemName; }
    virtual base::Shared<engine::Sprite> displayIcon() const { return icon; }
    /// A new copy with every call.
    virtual base::Ref<engine::SceneObject> worldModelInstance() const { return Instantiate(templateWorldModel); }
    virtual const std::type_info& itemType() const { return typeid(Item); }
    virtual std::string itemTypeString() const { return "Item"; }

    virtual void SetOwner(base::Ref<GameCharacter> character) { owner = character; }
    // Absent when the owner is of another kind.
    base::Ref<BaseEnemyCharacter> ownerEnemy() const;
    base::Ref<BasePlayerCharacter> ownerPlayer() const;

    virtual void OnCrafted(const std::optional<Crafting::Context>& /*context*/) {}

    base::Json SerializeJSON() override { return {{"id", type}, {"value", base::JsonNumber(value)}}; }
    void DeserializeJSON(const base::Json& data) override;

    std::string itemName;  ///< `name` in data.
    double value = 0;
    base::Shared<engine::Sprite> icon;
    base::Ref<engine::SceneObject> templateWorldModel;
    base::Ref<GameCharacter> owner;  ///< Set by equipping.
};

}  // namespace ItemSystem

/// What the catalogue and the item inventory hold.
class GameItem : public ItemSystem::Item {};

namespace ItemSystem {

class ItemDatabase : public BaseScriptableTypeDatabase<GameItem> {
public:
    /// A fresh copy with rolled stats; absent when there is no such item.
    static base::Shared<GameItem> CraftInstance(std::string_view id, const std::optional<Crafting::Context>& context);
    /// The item that `saved` describes. Absent, with an error in the log, when the catalogue has lost it.
    static base::Shared<GameItem> Restore(const base::Json& saved);
};

}  // namespace ItemSystem

}  // namespace QAL
