/*
 * Keeps two lists of amounts: what is really held, and what is displayed. An add or a consume
 * changes the real list at once through AddReal or ConsumeReal. The displayed list follows
 * immediately in the plain overloads, and one by one during a flight in those that take a Place.
 * When a flight ends, the displayed amount is set to the real one, which removes any difference
 * left by the counting. Transfer joins an add on the target with a consume here.
 */
#include "gameplay/economy/inventory_module.h"

#include "gameplay/economy/currency.h"
#include "gameplay/economy/currency_util.h"
#include "gameplay/economy/resource.h"

namespace QAL {
namespace {

template <class Asset>
using Module = BaseScriptableTypeInventoryEntityModule<Asset>;

template <class Entries, class Reference>
auto* FindEntry(const Entries& entries, const Reference& type) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry->reference == type; });
    return found == entries.end() ? nullptr : found->get();
}

template <class Quantity>
Quantity& FindOrAddEntry(std::vector<base::Shared<Quantity>>& entries, const typename Quantity::Reference& type) {
    Quantity* entry = FindEntry(entries, type);
    // Entries are held by shared pointers, so the returned reference stays good when the vector
    // grows.
    return entry ? *entry : *entries.emplace_back(base::MakeShared<Quantity>(type));
}

template <class Entries>
double Sum(const Entries& entries) {
    double sum = 0;
    for (const auto& entry : entries) sum += entry->amount();
    return sum;
}

/// The part of `amount` that fits beside `held` under `limit`, where 0 or less is no limit.
double Fitting(double amount, double held, double limit) {
    // With 80 held under a limit of 100, 30 is cut to 20; with 120 held, nothing fits.
    return limit > 0 && held + amount > limit ? std::max(limit - held, 0.0) : amount;
}

}  // namespace

template <class Asset>
void Module<Asset>::Describe(base::TypeBuilder<Inventory>& type) {
    type.Field("totalItemsMax", &Inventory::totalItemsMax);
}

template <class Asset>
double Module<Asset>::totalItems() const {
    return Sum(contents);
}

template <class Asset>
double Module<Asset>::totalDisplayedItems() const {
    return Sum(displayedContents);
}

template <class Asset>
double Module<Asset>::GetAmount(const Reference& type) const {
    const Quantity* entry = FindEntry(contents, type);
    return entry ? entry->amount() : 0;
}

template <class Asset>
double Module<Asset>::GetDisplayedAmount(const Reference& type) const {
    const Quantity* entry = FindEntry(displayedContents, type);
    // A displayed entry below zero is reported as 0.
    return entry ? std::max(entry->amount(), 0.0) : 0;
}

template <class Asset>
auto Module<Asset>::GetOrAddContent(const Reference& type) -> Quantity& {
    return FindOrAddEntry(contents, type);
}

template <class Asset>
auto Module<Asset>::GetOrAddDisplayedContent(const Reference& type) -> Quantity& {
    return FindOrAddEntry(displayedContents, type);
}

template <class Asset>
double Module<Asset>::VirtualAdd(const Reference& type, double amount, bool allowOverflow) {
    // The total limit is applied first and the entry's own maximum after it. Asking for 10 with 95
    // of 100 held in total leaves 5, and an entry holding 48 of 50 then leaves 2.
    if (!allowOverflow) amount = Fitting(amount, totalItems(), totalItemsMax);
    // Returns before GetOrAddContent, so a request for nothing, or for an amount that is not
    // finite, makes no entry. Other requests do make one, even though this method adds nothing to
    // it.
    if (amount == 0 || !std::isfinite(amount)) return 0;
    const Quantity& entry = GetOrAddContent(type);
    return allowOverflow ? amount : Fitting(amount, entry.amount(), entry.maxAmount());
}

template <class Asset>
double Module<Asset>::VirtualSubtract(const Reference& type, double amount) const {
    return std::min(amount, GetAmount(type));
}

template <class Asset>
double Module<Asset>::AddAmount(const Reference& type, double amount, Overflow overflow) {
    const double added = AddReal(type, amount, overflow == Overflow::Allow);
    // Passes on what was really added, not what was asked for, so both lists move by the same
    // amount.
    AddDisplayed(type, added);
    return added;
}

template <class Asset>
double Module<Asset>::ConsumeAmount(const Reference& type, double amount) {
    const double taken = ConsumeReal(type, amount);
    RemoveDisplayed(type, taken);
    return taken;
}

template <class Asset>
double Module<Asset>::AddAmount(const Reference& type, double amount, Place animateFromPosition,
                                FlightOptions options) {
    const double added = AddReal(type, amount, options.allowOverflow);
    // An add is drawn whatever the options say. The displayed amount goes up as items arrive,
    // hence ON_FINISH; consuming uses ON_BEGIN, so there it goes down as they leave.
    options.render = true;
    Fly(type, added, animateFromPosition, ownPlace(), PerItemCallbackTiming::ON_FINISH, std::move(options));
    return added;
}

template <class Asset>
double Module<Asset>::ConsumeAmount(const Reference& type, double amount, Place animateToPosition,
                                    FlightOptions options) {
    const double taken = ConsumeReal(type, amount);
    Fly(type, taken, ownPlace(), animateToPosition, PerItemCallbackTiming::ON_BEGIN, std::move(options));
    return taken;
}

template <class Asset>
void Module<Asset>::ConsumeAmount(const std::vector<Quantity>& quantities, Place animateToPosition,
                                  const FlightOptions& options) {
    for (const Quantity& quantity : quantities) {
        // Each quantity gets its own flight and its own copy of the options, so the callback runs
        // once for each quantity of which something was taken.
        ConsumeAmount(quantity.reference, quantity.amount(), animateToPosition, options);
    }
}

template <class Asset>
double Module<Asset>::Transfer(Inventory& target, const Reference& type, double amount, FlightOptions options) {
    // Adding rounds up and taking rounds down, so both sides get an amount that is whole already.
    const double wanted = std::max(std::min(std::ceil(amount), std::floor(GetAmount(type))), 0.0);
    // With 7.6 held and 5.2 asked for, `wanted` is 6; if the target has room for 3.5, 3 move.
    const double whole = std::floor(target.VirtualAdd(type, wanted, options.allowOverflow));
    const double moved = target.AddAmount(type, whole, ownPlace(), std::move(options));
    // Takes exactly what the target reports as added. This second flight is not drawn, as the
    // target's already is, but it still counts this side's displayed amount down. It carries no
    // callback, so the caller's runs for the target's flight alone.
    ConsumeAmount(type, moved, target.ownPlace(), {.render = false});
    return moved;
}

template <class Asset>
double Module<Asset>::Transfer(Inventory& target, const Reference& type, FlightOptions options) {
    return Transfer(target, type, GetAmount(type), std::move(options));
}

template <class Asset>
void Module<Asset>::SetLimit(const Reference& type, double max, bool allowOverflow) {
    // Makes the entry when there is none, so a limit can be set before anything is held.
    GetOrAddContent(type).SetMaxAmount(max, allowOverflow);
}

template <class Asset>
void Module<Asset>::SetTotalLimit(double max) {
    // Amounts already above a lowered limit stay; the limit affects later adds. The events let
    // whatever shows the limit refresh.
    totalItemsMax = max;
    onContentsChanged.Raise();
    onDisplayedContentsChanged.Raise();
    onTotalItemsLimitChanged.Raise();
}

template <class Asset>
void Module<Asset>::Clear(const std::vector<Reference>& types) {
    // RemoveEntries is virtual, so a subclass may empty its entries where this class erases them.
    RemoveEntries([&](const Quantity& entry) { return std::ranges::count(types, entry.reference) > 0; });
    ContentsChanged();
}

template <class Asset>
void Module<Asset>::Clear() {
    RemoveEntries([](const Quantity&) { return true; });
    ContentsChanged();
}

template <class Asset>
void Module<Asset>::RemoveEntries(const std::function<bool(const Quantity&)>& matches) {
    for (Entries* entries : {&contents, &displayedContents}) {
        std::erase_if(*entries, [&](const base::Shared<Quantity>& entry) { return matches(*entry); });
    }
}

template <class Asset>
void Module<Asset>::DebugContents() const {
    base::LogInfo("Inventory:");
    for (const auto& entry : contents) base::LogInfo("{}: {}", entry->id(), NumberText(entry->amount()));
}

template <class Asset>
base::Json Module<Asset>::SerializeJSON() {
    base::Json data = base::Json::object();
    for (const auto& entry : contents) data[entry->id()] = base::JsonNumber(entry->amount());
    return data;
}

template <class Asset>
void Module<Asset>::DeserializeJSON(const base::Json& data) {
    contents.clear();
    displayedContents.clear();
    for (const auto& [id, amount] : data.items()) {
        const Reference type(id);
        // An entry that cannot be read is skipped with a warning, and the rest still load.
        if (!type.data() || !amount.is_number()) {
            base::LogWarning("{} skips its saved '{}', which is no amount of anything in the catalogue", DebugName(),
                             id);
            continue;
        }
        // Both lists start from the same number. The field is written directly, without going
        // through Add, and no inventory event or save is triggered from here.
        GetOrAddContent(type).quantity = GetOrAddDisplayedContent(type).quantity = amount.template get<double>();
    }
}

template <class Asset>
double Module<Asset>::AddReal(const Reference& type, double amount, bool allowOverflow) {
    const double allowed = VirtualAdd(type, amount, allowOverflow);
    // If Add reports more than was allowed, for example because it rounded up, the smaller number
    // is passed on to listeners and callers. An add of nothing also gets this far, and still
    // raises the events and saves.
    const double added = std::min(GetOrAddContent(type).Add(allowed, allowOverflow), allowed);
    onItemAdded.Raise(CreateQuantity(type, added));
    ContentsChanged();
    return added;
}

template <class Asset>
double Module<Asset>::ConsumeReal(const Reference& type, double amount) {
    const double allowed = VirtualSubtract(type, amount);
    const double taken = std::min(GetOrAddContent(type).Subtract(allowed), allowed);
    onItemRemoved.Raise(CreateQuantity(type, taken));
    ContentsChanged();
    return taken;
}

template <class Asset>
void Module<Asset>::ContentsChanged() {
    onContentsChanged.Raise();
    // An inventory without an owner still works and raises its events, but has nothing to save.
    if (owner()) owner()->Save();
}

template <class Asset>
void Module<Asset>::AddDisplayed(const Reference& type, double amount) {
    GetOrAddDisplayedContent(type).Add(amount);
    onDisplayedContentsChanged.Raise();
    onDisplayedItemAdded.Raise(CreateQuantity(type, amount));
}

template <class Asset>
void Module<Asset>::RemoveDisplayed(const Reference& type, double amount) {
    GetOrAddDisplayedContent(type).Subtract(amount);
    onDisplayedContentsChanged.Raise();
    onDisplayedItemRemoved.Raise(CreateQuantity(type, amount));
}

template <class Asset>
void Module<Asset>::SetDisplayed(const Reference& type, double amount) {
    // Sets an absolute amount, where AddDisplayed and RemoveDisplayed move by a step. None of the
    // three saves.
    GetOrAddDisplayedContent(type).Set(amount);
    onDisplayedContentsChanged.Raise();
}

template <class Asset>
void Module<Asset>::Fly(const Reference& type, double amount, Place from, Place to, PerItemCallbackTiming timing,
                        FlightOptions options) {
    // Written as a negation so that NaN is turned away too. The callback is not run in this case.
    if (!(amount > 0)) return;
    const auto countOne = base::WhileAlive(this, [this, type, timing] {
        timing == PerItemCallbackTiming::ON_FINISH ? AddDisplayed(type, 1) : RemoveDisplayed(type, 1);
    });
    // Holds a Ref and tests it, since the inventory may be gone when the flight ends; the caller's
    // callback runs all the same. If 500 are added with an animationAmount of 10, the items count
    // up by ones and this step supplies the rest.
    const auto settle = [self = base::Ref(this), type, callback = std::move(options.callback)] {
        if (self) self->SetDisplayed(type, self->GetAmount(type));
        if (callback) callback();
    };

    // A flight of no items would never end, and leave the displayed amount behind.
    const double itemCount = options.animationAmount ? *options.animationAmount : amount;
    if (itemCount <= 0) return settle();
    // A missing place is replaced by the other one and drawing is switched off, but the animation
    // is still requested, so that counting and settling go on as usual.
    MakeTransferAnimation(CreateQuantity(type, itemCount), from ? from : to, to ? to : from,
                          {options.playHaptics, settle, countOne, timing, options.render && from && to});
}

template <class Asset>
auto Module<Asset>::ownPlace() const -> Place {
    return owner() ? owner()->transferAnimationTransform() : &object();
}

// The member templates are defined in this .cpp, so each asset type needs a line here; without
// one, code that uses its inventory would not link.
template class BaseScriptableTypeInventoryEntityModule<Currency>;
template class BaseScriptableTypeInventoryEntityModule<Resource>;

}  // namespace QAL
