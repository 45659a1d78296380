#pragma once

#include "gameplay/purchase/purchasable.h"

/// A look for the hole. Once enough rounds have been played it can be bought; level 1 means owned.
/// The catalogue's entry holds the data; under the hole and in the serving world, one with the same id marks the model.
class HoleSkin : public QAL::PurchasableItemBehaviour {
public:
    static void Describe(base::TypeBuilder<HoleSkin>& type);

    enum class ShopCategory { NOOB, PRO, HACKER };
    enum class BuffType { SIZE, TIMER, SPEED };

    /// Saved. A skin that the catalogue no longer has gives way to "default".
    static std::string selectedSkinType();
    static void setSelectedSkinType(std::string_view id);
    static base::Ref<HoleSkin> selectedSkin();
    static void setSelectedSkin(const HoleSkin& skin) { setSelectedSkinType(skin.type); }
    /// The selected skin if it has this buff; else absent.
    static base::Ref<HoleSkin> SelectedWith(BuffType buff);
    /// The first in the catalogue that is still short of plays; absent when there is none.
    static base::Ref<HoleSkin> nextUnlock();
    /// Of all skins below `root`, leaves only those with this id active.
    static void ShowOnly(std::string_view id, const engine::SceneObject& root);

    // Both are saved.
    int numPlays() const;
    void setNumPlays(int count);
    int level() const override;
    void setLevel(int level) override;

    bool isSelected() const { return selectedSkinType() == type; }
    bool isWearable() const { return isUnlockedByDefault || isPurchased(); }
    bool isPurchaseable() const { return !isWearable() && numPlays() >= numPlaysRequired; }
    bool isShortOfPlays() const { return !isWearable() && !isPurchaseable(); }
    /// Such as "+10% SIZE".
    std::string BuffToString() const;

    base::Shared<engine::Sprite> icon;
    bool isUnlockedByDefault = false;
    ShopCategory shopCategory = ShopCategory::NOOB;
    int numPlaysRequired = 0;
    bool hasBuff = false;
    BuffType buffType = BuffType::SIZE;
    float sizePercent = 0;
    float timerBuff = 0;  ///< Seconds.
    float speedBuff = 0;  ///< Only shown: every speed skin gives the same.
};

/// In the order of the shop, and of unlocking.
class HoleSkinDatabase : public QAL::BaseBehaviourTypeDatabase<HoleSkin> {};

using HoleSkinReference = QAL::BaseBehaviourTypeReference<HoleSkin>;
