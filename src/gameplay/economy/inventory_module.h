#pragma once

#include "framework/tween/transfer_animation.h"
#include "gameplay/economy/quantity.h"
#include "gameplay/entity/entity.h"

namespace QAL {

/// Whether an amount may go beyond its limits.
enum class Overflow { Forbid, Allow };

/// How an amount flies into or out of an inventory.
struct FlightOptions {
    bool playHaptics = false;
    base::Action<> callback;             ///< After the last item. It does not run when nothing flies.
    std::optional<int> animationAmount;  ///< How many items are seen, in place of the amount.
    bool allowOverflow = false;          ///< Of an amount that comes in.
    bool render = true;                  ///< Of an amount that goes out.
};

/// An entity's amounts of one kind of thing, saved on every change. Beside the real amounts it keeps displayed ones,
/// which trail them while items fly. Adding gives what fitted, and taking what was there.
///
/// Its operations are compiled for `Currency` and `Resource`.
template <class Asset>
class BaseScriptableTypeInventoryEntityModule : public EntityModule {
public:
    using Inventory = BaseScriptableTypeInventoryEntityModule;
    using Reference = typename Asset::Reference;
    using Quantity = BaseScriptableTypeQuantity<Asset>;
    using Entries = std::vector<base::Shared<Quantity>>;
    using Place = base::Ref<engine::SceneObject>;

    static void Describe(base::TypeBuilder<Inventory>& type);

    double totalItems() const;
    double totalDisplayedItems() const;
    double totalItemLimit() const { return totalItemsMax; }
    bool isFull() const { return totalItemsMax > 0 && totalItems() >= totalItemsMax; }
    bool isEmpty() const { return totalItems() == 0; }

    virtual double GetAmount(const Reference& type) const;
    virtual double GetDisplayedAmount(const Reference& type) const;
    virtual bool CanAfford(const Reference& type, double amount) const { return amount <= GetAmount(type); }
    /// How much of `amount` would fit.
    virtual double VirtualAdd(const Reference& type, double amount, bool allowOverflow = false);
    /// How much of `amount` is there.
    virtual double VirtualSubtract(const Reference& type, double amount) const;

    virtual double AddAmount(const Reference& type, double amount, Overflow overflow = Overflow::Forbid);
    virtual double ConsumeAmount(const Reference& type, double amount);

    // The real amount changes at once, the displayed one with each item that flies.
    virtual double AddAmount(const Reference& type, double amount, Place animateFromPosition,
                             FlightOptions options = {});
    virtual double ConsumeAmount(const Reference& type, double amount, Place animateToPosition,
                                 FlightOptions options = {});
    /// The callback runs once for each quantity. Without a place, nothing is seen to fly.
    virtual void ConsumeAmount(const std::vector<Quantity>& quantities, Place animateToPosition = nullptr,
                               const FlightOptions& options = {});
    /// Moves a whole amount, no more than is here and fits there.
    virtual double Transfer(Inventory& target, const Reference& type, double amount,
                            FlightOptions options = {.playHaptics = true});
    /// Moves all that is here.
    virtual double Transfer(Inventory& target, const Reference& type, FlightOptions options = {.playHaptics = true});

    virtual void SetLimit(const Reference& type, double max, bool allowOverflow = true);
    virtual double GetLimit(const Reference& type) { return GetOrAddContent(type).GetMaxAmount(); }
    /// What is above a lowered limit stays.
    virtual void SetTotalLimit(double max);

    virtual void Clear(const std::vector<Reference>& types);
    virtual void Clear(const Reference& type) { Clear(std::vector{type}); }
    virtual void Clear();
    virtual void DebugContents() const;

    static Reference CreateReference(std::string_view id) { return Reference(id); }
    static Quantity CreateQuantity(const Reference& type, double amount) { return Quantity(type, amount); }
    static Quantity CreateQuantity(std::string_view id, double amount) { return Quantity(Reference(id), amount); }
    Quantity& GetOrAddContent(const Reference& type);
    Quantity& GetOrAddDisplayedContent(const Reference& type);

    std::string saveKey() const override { return "resourceInventory"; }
    /// `{"<id>": real amount, ...}`.
    base::Json SerializeJSON() override;
    /// Replaces the entries. One that the catalogue lacks is logged and skipped.
    void DeserializeJSON(const base::Json& data) override;

    Entries contents;
    Entries displayedContents;
    double totalItemsMax = 0;  ///< Of all types together; 0 or less is no limit.

    // The item events carry the amount that moved, not the stored entry.
    base::Event<> onContentsChanged;
    base::Event<const Quantity&> onItemAdded;
    base::Event<const Quantity&> onItemRemoved;
    base::Event<> onDisplayedContentsChanged;
    base::Event<const Quantity&> onDisplayedItemAdded;
    base::Event<const Quantity&> onDisplayedItemRemoved;
    base::Event<> onTotalItemsLimitChanged;

protected:
    virtual void MakeTransferAnimation(const Quantity& quantity, Place fromPosition, Place toPosition,
                                       TransferOptions options) = 0;
    /// Takes the types away; the caller raises the event and saves.
    virtual void RemoveEntries(const std::function<bool(const Quantity&)>& matches);

    void SetDisplayed(const Reference& type, double amount);
    void ContentsChanged();

private:
    double AddReal(const Reference& type, double amount, bool allowOverflow);
    double ConsumeReal(const Reference& type, double amount);
    void AddDisplayed(const Reference& type, double amount);
    void RemoveDisplayed(const Reference& type, double amount);
    void Fly(const Reference& type, double amount, Place from, Place to, PerItemCallbackTiming timing,
             FlightOptions options);
    Place ownPlace() const;
};

}  // namespace QAL
