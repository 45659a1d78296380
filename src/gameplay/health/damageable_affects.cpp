/*
 * Keeps a list of timed effects, one entry per effect type and source, each with its own
 * cancelable timer. ApplyAffect adds an entry or renews a running one, and the timer leads back
 * into RemoveAffect when the time is up. Begin and finish events are raised per type, not per
 * entry, so two sources of the same type give one begin and one finish. The list is changed before
 * an event is raised, so that handlers which query it see the new state.
 */
#include "gameplay/health/damageable_affects.h"

#include "engine/scene/time.h"
#include "gameplay/entity/entity.h"

namespace QAL {

using base::Ref;

namespace {

using Affector = DamageableAffects::Affector;

// The returned predicate holds only a view of the source, so use it within the call that made it.
// The timer's lambda copies the whole string instead, as it runs later.
auto Matching(DamageableAffects::Type affect, std::optional<std::string_view> source) {
    return [=](const Affector& each) { return each.affect == affect && (!source || each.source == *source); };
}

template <class Order>
double Extreme(const std::vector<Affector>& affectors, DamageableAffects::Type affect, Order comesFirst) {
    // Starting from 0 would be wrong: the lowest of 3, 5 and 2 would come out as 0. With std::less
    // the three give 3, 3, then 2; with std::greater 3, 5, then 5.
    std::optional<double> extreme;
    for (const Affector& each : affectors) {
        if (each.affect == affect && (!extreme || comesFirst(each.value, *extreme))) extreme = each.value;
    }
    return extreme.value_or(0);
}

}  // namespace

void DamageableAffects::ApplyAffect(Ref<Entity> dealer, Type affect, float time, double affectValue,
                                    const std::string& source) {
    const float expiry = engine::Time::time() + time;
    const CInvoker::CallHandle timer = CInvoker::InvokeDelayedCancelable(
        base::WhileAlive(this, [this, affect, source] { RemoveAffect(affect, source); }), time);

    if (const auto running = std::ranges::find_if(affectors, Matching(affect, source)); running != affectors.end()) {
        // The old timer must be cancelled, or it would remove the renewed effect at the earlier
        // time. Value and dealer stay those of the first application.
        std::exchange(running->timer, timer).Cancel();
        running->expiry = expiry;
        return;
    }
    // Has to be asked before the push, after which the answer would always be yes.
    const bool isFirst = !HasAffect(affect);
    affectors.push_back({dealer, affect, expiry, affectValue, source, timer});
    if (isFirst) onBeginAffect.Raise(affect);
}

bool DamageableAffects::HasAffect(Type affect, std::optional<std::string_view> source) const {
    return std::ranges::any_of(affectors, Matching(affect, source));
}

bool DamageableAffects::RemoveAffect(Type affect, std::optional<std::string_view> source) {
    const auto found = std::ranges::find_if(affectors, Matching(affect, source));
    if (found == affectors.end()) return false;
    // Left running, the timer would end a later application early.
    found->timer.Cancel();
    affectors.erase(found);
    CheckAffectEnded(affect);
    return true;
}

void DamageableAffects::RemoveAllAffects() {
    std::vector<Type> ended;
    // The list is emptied before any event goes out, so HasAffect is already false for handlers,
    // and an effect that a handler applies is not swept away. Entries of ICED, ICED and STUNNED
    // raise two events, one for each type.
    for (const Affector& each : std::exchange(affectors, {})) {
        each.timer.Cancel();
        if (std::ranges::count(ended, each.affect) == 0) ended.push_back(each.affect);
    }
    for (const Type affect : ended) onFinishAffect.Raise(affect);
}

void DamageableAffects::CheckAffectEnded(Type affect) {
    if (!HasAffect(affect)) onFinishAffect.Raise(affect);
}

double DamageableAffects::GetHighestAffectValue(Type affect) const {
    return Extreme(affectors, affect, std::greater());
}

double DamageableAffects::GetLowestAffectValue(Type affect) const { return Extreme(affectors, affect, std::less()); }

}  // namespace QAL
