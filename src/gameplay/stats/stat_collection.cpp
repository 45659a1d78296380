/*
 * Keeps stat values by id and offers a live sum over several such collections. Changes made
 * through the methods end in Changed, while construction and assignment write the map without it.
 * A combined view stores references to its parts and no values, so each read walks the parts, and
 * a hooked part's change event is passed on as the view's own.
 */
#include "gameplay/stats/stat_collection.h"

#include "base/random.h"
#include "gameplay/economy/currency_util.h"

namespace QAL {

std::string StatReader::GetStatAffectString(std::string_view id) const {
    // Halves go to the even neighbour in the default rounding mode: 2.5 is written as 2 and 3.5 as
    // 4.
    const double whole = std::nearbyint(GetStatValue(id));
    const base::Shared<Stat> stat = GetStat(id);
    return stat ? stat->GetAffectString(whole) : NumberText(whole);
}

std::string StatReader::GetCompleteAffectString() const {
    std::string lines;
    for (const std::string& id : statIDs()) lines += GetStatAffectString(id) + "\n";
    return lines;
}

void UnsafeStatCollection::Describe(base::TypeBuilder<UnsafeStatCollection>& type) {
    type.Field("stats", &UnsafeStatCollection::stats);
}

UnsafeStatCollection::UnsafeStatCollection(const std::vector<StatValue>& values) {
    // Repeated stats add up, multiplicative ones too: 5 and 10 give 15.
    for (const StatValue& entry : values) (*stats)[entry.stat->type] += entry.value;
}

UnsafeStatCollection& UnsafeStatCollection::operator=(const UnsafeStatCollection& other) {
    // A new map rather than a copy into the old one, so whoever shares the old map keeps its
    // values.
    if (this != &other) stats = base::MakeShared<Map>(*other.stats);
    return *this;
}

void UnsafeStatCollection::AddStat(const std::string& id, double value, bool invokeChangedEvent) {
    SetStat(id, GetStatValue(id) + value, invokeChangedEvent);
}

void UnsafeStatCollection::AddStat(const Stat& stat, double value, bool cullZero, bool invokeChangedEvent) {
    if (cullZero && value == 0) return;
    // The first value of a multiplicative stat is added to 0, since multiplying would leave it at
    // 0. So 1.5 is stored as 1.5, and a further 2 makes it 3.
    const bool multiplies = stat.stackType == Stat::StackType::MULTIPLICATIVE && HasStat(stat.type);
    const double held = GetStatValue(stat.type);
    SetStat(stat.type, multiplies ? held * value : held + value, invokeChangedEvent);
}

void UnsafeStatCollection::SetStat(const std::string& id, double value, bool invokeChangedEvent) {
    stats->Set(id, value);
    Changed(invokeChangedEvent);
}

void UnsafeStatCollection::RollStat(const Stat::MinMaxValue& range, bool cullLessThanZero, bool invokeChangedEvent) {
    RollStat({range.stat, range.minValue, range.maxValue}, 1.0, cullLessThanZero, invokeChangedEvent);
}

void UnsafeStatCollection::RollStat(const Stat::MinMaxRarityValue& range, double luck, bool cullLessThanZero,
                                    bool invokeChangedEvent) {
    // Rounding up can pass the maximum: 1.2 to 3.7 gives 2, 3 or 4. Luck comes after it, so a roll
    // of 3 with luck 1.5 adds 4.5.
    const double roll =
        std::ceil(base::Random::Range(static_cast<float>(range.minValue), static_cast<float>(range.maxValue)));
    if (roll < 0 && cullLessThanZero) return;
    // A roll that rounds to 0 is dropped here by cullZero, even with cullLessThanZero off.
    AddStat(*range.stat, roll * luck, true, invokeChangedEvent);
}

void UnsafeStatCollection::Clear(bool invokeChangedEvent) {
    stats->clear();
    Changed(invokeChangedEvent);
}

UnsafeStatCollection& UnsafeStatCollection::Combine(const UnsafeStatCollection& collection, bool invokeChangedEvent) {
    // Silent for each value, so that listeners hear of the whole merge once.
    for (const auto& [id, value] : *collection.stats) AddStat(id, value, false);
    Changed(invokeChangedEvent);
    return *this;
}

UnsafeStatCollection& UnsafeStatCollection::Combine(const std::vector<StatValue>& values, bool invokeChangedEvent) {
    return Combine(UnsafeStatCollection(values), invokeChangedEvent);
}

std::vector<std::string> UnsafeStatCollection::statIDs() const {
    std::vector<std::string> ids;
    for (const auto& [id, value] : *stats) ids.push_back(id);
    return ids;
}

base::Json UnsafeStatCollection::SerializeJSON() {
    base::Json data = base::Json::array();
    for (const auto& [id, value] : *stats) data.push_back({{"stat", id}, {"value", base::JsonNumber(value)}});
    return data;
}

void UnsafeStatCollection::DeserializeJSON(const base::Json& data) {
    Clear(false);
    // The id form of AddStat sums, so an id listed twice gets both values, and saved totals are
    // not multiplied.
    for (const base::Json& entry : data) AddStat(entry.at("stat").get<std::string>(), entry.at("value").get<double>());
}

void UnsafeStatCollection::Changed(bool invokeChangedEvent) {
    // Virtual: it does nothing in the plain collection and raises the event in StatCollection.
    if (invokeChangedEvent) RaiseCollectionChanged();
}

CombinedStatCollection::CombinedStatCollection(const std::vector<base::Ref<StatCollection>>& collections) {
    for (const base::Ref<StatCollection>& collection : collections) Combine(*collection);
}

CombinedStatCollection& CombinedStatCollection::Combine(StatCollection& collection, bool combineChangeHook) {
    // A second entry would count the part's values twice and could hook its event twice.
    if (std::ranges::count(combinedCollections, base::Ref(&collection)) > 0) {
        base::LogWarning("Tried to combine the same stat collection more than once, ignoring the duplicate");
        return *this;
    }
    combinedCollections.emplace_back(&collection);
    if (combineChangeHook) collection.onCollectionChanged.Add(this, &CombinedStatCollection::RaiseCollectionChanged);
    return *this;
}

UnsafeStatCollection CombinedStatCollection::Sum() const {
    // A detached snapshot: later changes to the parts do not reach it.
    UnsafeStatCollection sum;
    for (const base::Ref<StatCollection>& part : combinedCollections) {
        if (part) sum.Combine(*part);
    }
    return sum;
}

double CombinedStatCollection::GetStatValue(std::string_view id) const {
    double sum = 0;
    for (const base::Ref<StatCollection>& part : combinedCollections) sum += part ? part->GetStatValue(id) : 0;
    return sum;
}

// Two parts that hold a, b and b, c count 4, though statIDs lists 3.
int CombinedStatCollection::Count() const {
    int count = 0;
    for (const base::Ref<StatCollection>& part : combinedCollections) count += part ? part->Count() : 0;
    return count;
}

}  // namespace QAL
