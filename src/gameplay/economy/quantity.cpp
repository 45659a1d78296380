/*
 * Changes an amount in two steps: the raw value is written first, then ManageOverflow pulls it
 * back within bounds and reports what that took off. Add, Set and SetMaxAmount share that path,
 * and Subtract ends in Add with a negated amount. Events go out after the clamp, so listeners read
 * the settled amount.
 */
#include "gameplay/economy/quantity.h"

namespace QAL {

double BaseQuantity::Add(double amount, bool allowOverflow, bool surpressEvent) {
    amount = std::isfinite(quantity + amount) ? std::ceil(amount) : 0;
    quantity += amount;
    const double cutOff = ManageOverflow(allowOverflow);
    if (!surpressEvent) {
        if (amount > 0) RaiseOnAdded(amount);
        if (amount < 0) RaiseOnRemoved(amount);
        RaiseOnChanged();
    }
    // The cut-off carries the sign of the overshoot, so one formula serves both directions.
    // Holding 8 of at most 10, adding 5 cuts 3 and gives 2; holding 3, taking 5 cuts -2 and gives
    // 3.
    return std::abs(amount - cutOff);
}

double BaseQuantity::Subtract(double amount, bool allowOverflow, bool surpressEvent) {
    return Add(-amount, allowOverflow, surpressEvent);
}

double BaseQuantity::Add(const BaseQuantity& other, bool allowOverflow, bool surpressEvent) {
    return other.id() == id() ? Add(other.amount(), allowOverflow, surpressEvent) : 0;
}

double BaseQuantity::Subtract(const BaseQuantity& other, bool allowOverflow, bool surpressEvent) {
    return other.id() == id() ? Subtract(other.amount(), allowOverflow, surpressEvent) : 0;
}

void BaseQuantity::Set(double amount, bool allowOverflow, bool surpressEvent) {
    // A non-finite amount keeps the old one, yet the bounds are still applied.
    if (std::isfinite(amount)) quantity = std::ceil(amount);
    ManageOverflow(allowOverflow);
    if (!surpressEvent) RaiseOnChanged();
}

double BaseQuantity::SetMaxAmount(double amount, bool allowOverflow) {
    maxQuantity = amount;
    return ManageOverflow(allowOverflow);
}

double BaseQuantity::VirtualAdd(double addAmount, bool allowOverflow) const {
    return VirtualQuantityOverflow(allowOverflow, quantity + addAmount) - quantity;
}

base::Json BaseQuantity::SerializeJSON() { return {{id(), base::JsonNumber(quantity)}}; }

void BaseQuantity::DeserializeJSON(const base::Json& data) {
    if (data.contains(id())) quantity = data[id()].get<double>();
}

double BaseQuantity::VirtualQuantityOverflow(bool allowOverflow, double value) const {
    if (allowOverflow) return value;
    // The floor of 0 holds even when there is no upper bound.
    return std::max(maxQuantity > 0 ? std::min(value, maxQuantity) : value, 0.0);
}

double BaseQuantity::ManageOverflow(bool allowOverflow) {
    const double before = std::exchange(quantity, VirtualQuantityOverflow(allowOverflow, quantity));
    return before - quantity;
}

}  // namespace QAL
