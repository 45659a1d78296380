#pragma once

#include "gameplay/stats/stat.h"

namespace QAL {

/// Reading values by the id of their stat. One that is not there is 0.
class StatReader {
public:
    virtual ~StatReader() = default;

    virtual bool HasStat(std::string_view id) const = 0;
    virtual double GetStatValue(std::string_view id) const = 0;
    /// In the order in which they were first added.
    virtual std::vector<std::string> statIDs() const = 0;
    virtual int Count() const = 0;

    static base::Shared<Stat> GetStat(std::string_view id) { return Components::StatDatabase::Get(id); }
    /// 25 gives 0.25.
    double GetStatValueAsPercentage(std::string_view id) const { return GetStatValue(id) / 100; }
    /// 25 gives 1.25.
    double GetStatValueAsPercentageDt(std::string_view id) const { return GetStatValueAsPercentage(id) + 1; }
    /// The whole number, between the stat's prefix and suffix when the catalogue knows it.
    std::string GetStatAffectString(std::string_view id) const;
    /// One line for each stat.
    std::string GetCompleteAffectString() const;
};

class IReadableStatCollection : public virtual StatReader {
public:
    using ChangeEvent = base::Event<>;

    IReadableStatCollection() = default;
    /// A copy has listeners of its own.
    IReadableStatCollection(const IReadableStatCollection&) {}
    IReadableStatCollection& operator=(const IReadableStatCollection&) { return *this; }  // NOLINT: assigns nothing.

    virtual void RaiseCollectionChanged() = 0;

    ChangeEvent onCollectionChanged;
};

/// Values by stat id, without a change event. A copy has values of its own.
class UnsafeStatCollection : public base::Object, public virtual StatReader, public virtual IJsonSerializable {
public:
    using Map = base::OrderedMap<std::string, double>;

    static void Describe(base::TypeBuilder<UnsafeStatCollection>& type);

    UnsafeStatCollection() = default;
    /// Works on this very map.
    explicit UnsafeStatCollection(base::Shared<Map> map) : stats(std::move(map)) {}
    explicit UnsafeStatCollection(const std::vector<StatValue>& values);
    UnsafeStatCollection(const UnsafeStatCollection& other) : Object(other) { *stats = *other.stats; }
    UnsafeStatCollection& operator=(const UnsafeStatCollection& other);

    virtual void RaiseCollectionChanged() {}

    /// Adds, however the stat stacks.
    void AddStat(const std::string& id, double value, bool invokeChangedEvent = true);
    /// Adds or multiplies, as the stat stacks.
    void AddStat(const Stat& stat, double value, bool cullZero = true, bool invokeChangedEvent = true);
    void SetStat(const std::string& id, double value, bool invokeChangedEvent = true);
    void SetStat(const Stat& stat, double value, bool invokeChangedEvent = true) {
        SetStat(stat.type, value, invokeChangedEvent);
    }
    /// Adds a random value of the range, rounded up.
    void RollStat(const Stat::MinMaxValue& range, bool cullLessThanZero = true, bool invokeChangedEvent = true);
    /// Likewise, multiplied by the luck of the crafting.
    void RollStat(const Stat::MinMaxRarityValue& range, double luck, bool cullLessThanZero = true,
                  bool invokeChangedEvent = true);
    void Clear(bool invokeChangedEvent = true);
    /// Adds every value of the other, however its stat stacks.
    UnsafeStatCollection& Combine(const UnsafeStatCollection& collection, bool invokeChangedEvent = true);
    UnsafeStatCollection& Combine(const std::vector<StatValue>& values, bool invokeChangedEvent = true);

    bool HasStat(std::string_view id) const override { return stats->contains(id); }
    double GetStatValue(std::string_view id) const override { return HasStat(id) ? stats->at(id) : 0; }
    std::vector<std::string> statIDs() const override;
    int Count() const override { return static_cast<int>(stats->size()); }
    void debug() const { base::Log(base::LogLevel::Info, GetCompleteAffectString()); }

    /// `[{"stat": id, "value": number}, ...]`.
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    base::Shared<Map> stats = base::MakeShared<Map>();

private:
    void Changed(bool invokeChangedEvent);
};

/// Values by stat id, with a change event.
class StatCollection : public UnsafeStatCollection, public IReadableStatCollection {
public:
    using UnsafeStatCollection::UnsafeStatCollection;

    void RaiseCollectionChanged() override { onCollectionChanged.Raise(); }
};

/// The sum of several collections, worked out anew for each read. A part that is gone counts for nothing.
class CombinedStatCollection : public base::Object, public IReadableStatCollection {
public:
    CombinedStatCollection() = default;
    explicit CombinedStatCollection(const std::vector<base::Ref<StatCollection>>& collections);

    /// With `combineChangeHook`, a change of the part raises this view's event.
    CombinedStatCollection& Combine(StatCollection& collection, bool combineChangeHook = true);
    UnsafeStatCollection Sum() const;

    void RaiseCollectionChanged() override { onCollectionChanged.Raise(); }
    bool HasStat(std::string_view id) const override { return Sum().HasStat(id); }
    double GetStatValue(std::string_view id) const override;
    std::vector<std::string> statIDs() const override { return Sum().statIDs(); }
    /// A stat that two parts have counts twice.
    int Count() const override;

private:
    std::vector<base::Ref<StatCollection>> combinedCollections;
};

}  // namespace QAL
