#pragma once

#include "gameplay/character/character_cosmetics.h"
#include "gameplay/economy/currency.h"
#include "gameplay/economy/resource.h"

namespace QAL {

/// Something to receive: currency, a resource or a cosmetic. Giving it does not change it.
class BaseReward : public base::Object {
public:
    static void Describe(base::TypeBuilder<BaseReward>& type);

    enum class Type { CURRENCY, RESOURCES, COSMETIC, NONE };
    enum class Size { SMALL, NORMAL, LARGE };

    using Character = base::Ref<GameCharacter>;

    /// Makes a new reward of the game's kind. The game fills this in at start-up.
    static inline std::function<base::Shared<BaseReward>()> create;

    virtual void MakeCurrencyReward(CurrencyReference of, double howMuch = 0);
    virtual void MakeCurrencyReward(const CurrencyReference& of, Size size) {
        MakeCurrencyReward(of, GetCurrencyRewardAmount(of, size));
    }
    virtual void MakeResourceReward(ResourceReference of, double howMuch = 0);
    virtual void MakeResourceReward(const ResourceReference& of, Size size) {
        MakeResourceReward(of, GetResourceRewardAmount(of, size));
    }
    virtual void MakeCosmeticReward(CosmeticItemReference item);

    virtual double GetCurrencyRewardAmount(const CurrencyReference& of, Size size) const = 0;
    virtual double GetResourceRewardAmount(const ResourceReference& of, Size size) const = 0;

    /// By default to the local player. A resource's amount is cut to its whole part.
    virtual void GiveInstant(Character receiver = nullptr) const;
    // Through a pickup that flies to the receiver. A reward of nothing does not call back.
    virtual void GiveUsingPickup(base::Vec3 sourcePosition, Character receiver,
                                 base::Action<> onAnimationCompleted = nullptr) const;
    virtual void GiveUsingPickup(Character sender, Character receiver,
                                 base::Action<> onAnimationCompleted = nullptr) const;
    /// For a game that has such a screen.
    virtual void GiveUsingUIRewardScreen() const {}

    std::string asString() const;

    Type type = Type::CURRENCY;
    ResourceReference resource;
    CurrencyReference currency;
    CosmeticItemReference cosmetic;
    double amount = 0;
};

}  // namespace QAL
