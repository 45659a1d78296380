#pragma once

#include "framework/core/catalogues.h"

namespace QAL {

/// An amount with an optional upper bound. Every change rounds toward positive infinity: adding 2.5 adds 3, and
/// subtracting 2.5 takes 2. A change by something that is not a finite number changes nothing.
class BaseQuantity : public base::Object, public virtual IJsonSerializable {
public:
    virtual double amount() const { return quantity; }
    virtual double maxAmount() const { return maxQuantity; }
    virtual double GetMaxAmount() const { return maxQuantity; }
    virtual bool CanAfford(double price) const { return quantity >= std::ceil(price); }

    // These give the distance that the amount really moved. Without overflow it stays between 0 and its bound.
    virtual double Add(double amount, bool allowOverflow = false, bool surpressEvent = false);
    virtual double Subtract(double amount, bool allowOverflow = false, bool surpressEvent = false);
    /// Does nothing for a quantity of another type.
    virtual double Add(const BaseQuantity& other, bool allowOverflow = false, bool surpressEvent = false);
    virtual double Subtract(const BaseQuantity& other, bool allowOverflow = false, bool surpressEvent = false);

    virtual void Set(double amount, bool allowOverflow = true, bool surpressEvent = false);
    /// Gives what was cut off. Raises nothing.
    virtual double SetMaxAmount(double amount, bool allowOverflow = true);
    /// The change that adding would make.
    virtual double VirtualAdd(double addAmount, bool allowOverflow) const;

    /// `{"<id>": amount}`.
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    virtual const std::string& id() const = 0;

    double quantity = 0;
    double maxQuantity = -1;  ///< 0 or less is no bound.

    base::Event<> onChanged;  ///< Also when nothing moved.
    // Both carry the rounded amount that was asked for, with its sign.
    base::Event<double> onAdded;
    base::Event<double> onRemoved;

protected:
    virtual void RaiseOnAdded(double amount) { onAdded.Raise(amount); }
    virtual void RaiseOnRemoved(double amount) { onRemoved.Raise(amount); }
    virtual void RaiseOnChanged() { onChanged.Raise(); }
    virtual double VirtualQuantityOverflow(bool allowOverflow, double value) const;
    /// Brings the amount within its bounds and gives what that took off.
    virtual double ManageOverflow(bool allowOverflow);
};

/// An amount of one kind of `Asset`. In data: `[id, amount]`.
template <class Asset>
class BaseScriptableTypeQuantity : public BaseQuantity {
public:
    using Reference = typename Asset::Reference;

    static void Describe(base::TypeBuilder<BaseScriptableTypeQuantity>& type) {
        using Self = BaseScriptableTypeQuantity;
        type.Field("reference", &Self::reference).Field("quantity", &Self::quantity);
        type.Field("maxQuantity", &Self::maxQuantity);
    }

    BaseScriptableTypeQuantity() = default;
    explicit BaseScriptableTypeQuantity(Reference of, double amount = 0) : reference(std::move(of)) {
        quantity = amount;
    }

    base::Shared<Asset> data() const { return reference.data(); }
    const std::string& id() const override { return reference.type; }

    Reference reference;
};

/// An amount that is drawn as instanced models.
template <class Asset>
class BaseScriptableTypeVisualisedQuantity : public BaseScriptableTypeQuantity<Asset> {
public:
    using BaseScriptableTypeQuantity<Asset>::BaseScriptableTypeQuantity;

    std::vector<VisualiserData::PositionData> positions;
};

}  // namespace QAL
