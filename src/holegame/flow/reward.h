#pragma once

#include "gameplay/economy/base_reward.h"

/// The game's amounts for the sizes of a reward. An unknown size gives -1, and an unknown currency 0.
class Reward : public QAL::BaseReward {
public:
    double GetCurrencyRewardAmount(const QAL::CurrencyReference& of, Size size) const override {
        return of == "money" ? AmountOf(size, {1, 10, 100}) : of == "gems" ? AmountOf(size, {1, 5, 10}) : 0;
    }
    double GetResourceRewardAmount(const QAL::ResourceReference& /*of*/, Size size) const override {
        return AmountOf(size, {1, 10, 100});
    }

private:
    static double AmountOf(Size size, const std::array<double, 3>& amounts) {
        const auto index = static_cast<size_t>(size);
        return index < amounts.size() ? amounts[index] : -1;
    }
};
