#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/object_pool.h"

namespace QAL {

/// What timers, countdowns and tweens have in common. A record is reused after it has ended; a `Ref` to it reads as
/// absent once that happens, so `if (timer) timer->Cancel()` is always safe.
class ScheduledRecord : public base::Object {
public:
    std::string tag;  ///< For cancelling in groups. Empty for none.
    base::Action<> onComplete;
    bool isCancelled = false;

private:
    template <class Record>
    friend class PooledSchedule;

    using Object::RenewIdentity;
};

/// Pooled records that are advanced once a frame, in the order of their creation. New ones wait for the next tick, so
/// callbacks may add and cancel freely. `Record::OnDropped` lets go of what an ended record holds.
template <class Record>
class PooledSchedule {
public:
    void Reserve(size_t count) {
        _pool.Reserve(count);
        for (auto* list : {&_active, &_toAdd, &_toRemove}) list->reserve(count);
    }

    /// A record in its default state, which is not scheduled yet.
    Record& Take(std::string tag, base::Action<> onComplete) {
        Record& record = _pool.GetItem();
        record = Record();
        record.RenewIdentity();
        record.tag = std::move(tag);
        record.onComplete = std::move(onComplete);
        return record;
    }

    base::Ref<Record> Add(Record& record) { return _toAdd.emplace_back(&record); }

    /// `advance` gives true for a record that has ended. One that throws is reported, and has ended as well.
    template <class Advance>
    void Tick(std::string_view activity, Advance advance) {
        _active.insert(_active.end(), _toAdd.begin(), _toAdd.end());
        _toAdd.clear();

        for (Record* record : _active) {
            bool hasEnded = true;
            base::Guarded(activity, nullptr, [&] { hasEnded = advance(*record); });
            if (hasEnded) _toRemove.push_back(record);
        }
        for (Record* record : _toRemove) {
            std::erase(_active, record);
            record->onComplete = nullptr;
            record->OnDropped();
            _pool.ReleaseItem(*record);
        }
        _toRemove.clear();
    }

    /// Records added since the last tick are not seen.
    void CancelTagged(std::string_view tag) {
        for (Record* record : _active) record->isCancelled |= !tag.empty() && record->tag == tag;
    }

    const std::vector<Record*>& active() const { return _active; }

private:
    base::ObjectPool<Record> _pool;
    std::vector<Record*> _active;
    std::vector<Record*> _toAdd;
    std::vector<Record*> _toRemove;
};

}  // namespace QAL
