/*
 * Keeps shared item objects in lists by type, limits how many come in and draws them in each
 * LateTick. Creating and adding both ask GetMaximumAdd for room and then go through Insert, while
 * DestroyAmount takes items out and hands them to the caller. Changes to the contents end in
 * ContentsChanged, which tells listeners and saves the owner. Initialize has to come first, as it
 * builds the mesh data that drawing looks up by type.
 */
#pragma once

#include <map>

#include "framework/core/catalogues.h"
#include "gameplay/entity/entity.h"

namespace QAL {

/// An inventory of whole objects, each a copy of a catalogue's `Item`, which it draws where their matrices say.
/// It is never saved.
template <std::derived_from<BaseVisualizedScriptableType> Item>
class BaseScriptableTypeInstancedInventoryEntityModule : public EntityModule {
public:
    using Inventory = BaseScriptableTypeInstancedInventoryEntityModule;
    using Catalogue = BaseScriptableTypeDatabase<Item>;
    using Items = std::vector<base::Shared<Item>>;

    static void Describe(base::TypeBuilder<Inventory>& type) { type.Field("database", &Inventory::_database); }

    std::string saveKey() const override { return "baseInventory"; }

    void Initialize(Entity& entity) override {
        // A database set in the data wins over the scene's. One of the two must exist, since the
        // next line reads its list.
        if (!_database) _database = engine::Scene::FindComponent<Catalogue>();
        for (const base::Shared<Item>& item : _database->list) meshData[item->type] = CreateMeshData(*item);
        EntityModule::Initialize(entity);
        entity.Load();
    }

    int totalItems() const {
        int total = 0;
        for (const auto& [id, items] : contents) total += static_cast<int>(items.size());
        return total;
    }
    // Tests with contains first, so that asking about an unknown id gives 0 and does not add an
    // empty list.
    int GetAmount(const std::string& id) const { return contents.contains(id) ? std::ssize(contents.at(id)) : 0; }
    bool CanAfford(const std::string& id, int amount) const { return GetAmount(id) >= amount; }
    int GetLimit(const std::string& id) const { return limits.contains(id) ? limits.at(id) : 0; }

    /// How many of `amount` would fit.
    virtual int GetMaximumAdd(const std::string& id, int amount, bool allowOverflow = false) const {
        // Both limits apply, and the tighter one decides. With 8 of 10 held in total and 4 of 5 of
        // this id, a request for 6 drops to 2 and then to 1. An inventory already above a limit
        // gives a negative number here, which the last line turns into 0.
        if (!allowOverflow && _totalItemLimit > 0) amount = std::min(amount, _totalItemLimit - totalItems());
        if (!allowOverflow && GetLimit(id) > 0) amount = std::min(amount, GetLimit(id) - GetAmount(id));
        return std::max(amount, 0);
    }

    /// 0 or less is no limit. Without overflow, what is above it is destroyed.
    void SetLimit(const std::string& id, int max, bool allowOverflow = true) {
        limits[id] = max;
        // Below the limit the difference is negative, and DestroyAmount then takes nothing.
        if (!allowOverflow && max > 0) DestroyAmount(id, GetAmount(id) - max);
    }
    void SetTotalLimit(int max) { _totalItemLimit = max; }

    // Each of these gives the items that really came or went.

    Items CreateAmount(const std::string& id, int amount, bool allowOverflow = false) {
        Items created;
        // Room is measured once, before the first insert. Listeners hear of each item, but the
        // contents event and the save come once for the whole batch.
        for (int count = GetMaximumAdd(id, amount, allowOverflow); count > 0; --count) {
            const base::Shared<Item> item = Catalogue::CreateInstance(id);
            if (!item) throw base::Error("The catalogue has no item '{}'", id);
            Insert(created.emplace_back(item));
        }
        if (!created.empty()) ContentsChanged();
        return created;
    }

    Items CreateAmount(const std::string& id, int amount, base::Vec3 creationPosition, bool allowOverflow = false) {
        Items created = CreateAmount(id, amount, allowOverflow);
        for (const auto& item : created)
            item->positionData.worldMatrix = base::Trs(creationPosition, {}, base::Vec3(1));
        return created;
    }

    // Stores the very object it is given, not a copy. Null means there was no room.
    base::Shared<Item> Add(const base::Shared<Item>& item, bool allowOverflow = false) {
        if (GetMaximumAdd(item->type, 1, allowOverflow) == 0) return nullptr;
        Insert(item);
        ContentsChanged();
        return item;
    }

    Items Add(const Items& items, bool allowOverflow = false) {
        Items taken;
        for (const base::Shared<Item>& item : items) {
            // Room is measured again for each item, so a mixed list can be taken in part: an item
            // refused for its own type's limit does not stop later ones of another type.
            if (Add(item, allowOverflow)) taken.push_back(item);
        }
        return taken;
    }

    /// The latest go first.
    Items DestroyAmount(const std::string& id, int amount) {
        Items taken;
        while (std::ssize(taken) < amount && GetAmount(id) > 0) {
            // The item is kept in `taken` before it leaves the list, so it is still alive for the
            // event and for the caller. Asking for 5 when 3 are held gives 3.
            taken.push_back(contents[id].back());
            contents[id].pop_back();
            onItemRemoved.Raise(*taken.back());
        }
        if (!taken.empty()) ContentsChanged();
        return taken;
    }

    Items DestroyAll(const std::string& id) { return DestroyAmount(id, GetAmount(id)); }

    Items Transfer(Inventory& target, const std::string& id, int amount, bool allowOverflow = false) {
        // The amount is cut to what the target can take before anything is removed; otherwise
        // items refused by the target would already be gone from here. With 5 held, 8 asked for
        // and room for 3, 3 move.
        amount = target.GetMaximumAdd(id, std::min(amount, GetAmount(id)), allowOverflow);
        return target.Add(DestroyAmount(id, amount), allowOverflow);
    }

    Items Transfer(Inventory& target, const std::string& id) { return Transfer(target, id, GetAmount(id)); }

    void Clear() {
        // Drops all the items without raising onItemRemoved for them; listeners get the contents
        // event alone.
        contents.clear();
        ContentsChanged();
    }

    void DebugContents() const {
        base::LogInfo("Inventory:");
        for (const auto& [id, items] : contents) base::LogInfo("{}: {}", id, items.size());
    }

    base::OrderedMap<std::string, Items> contents;
    base::Event<> onContentsChanged;
    base::Event<Item&> onItemAdded;
    base::Event<Item&> onItemRemoved;

protected:
    // Called from Initialize, once for each item of the catalogue and not for each copy held.
    virtual VisualiserData::MeshData CreateMeshData(const Item& item) = 0;

private:
    void LateTick() override {
        for (const auto& [id, items] : contents) {
            // The list is a member so that its memory is reused from one type and tick to the
            // next. Positions are read afresh each time, so moving an item takes no more than
            // changing its positionData.
            _positions.clear();
            for (const base::Shared<Item>& item : items) _positions.push_back(item->positionData);
            VisualiserData::Render(meshData[id], _positions);
        }
    }

    // Checks no limit and does not save. Callers measure the room before it and call
    // ContentsChanged after it.
    void Insert(const base::Shared<Item>& item) {
        contents[item->type].push_back(item);
        onItemAdded.Raise(*item);
    }

    void ContentsChanged() {
        onContentsChanged.Raise();
        owner()->Save();
    }

    std::map<std::string, int> limits;
    std::map<std::string, VisualiserData::MeshData> meshData;
    base::Ref<Catalogue> _database;  ///< By default, the scene's.
    int _totalItemLimit = 0;
    std::vector<VisualiserData::PositionData> _positions;
};

}  // namespace QAL
