/*
 * Runs delayed calls on real time from one component, which is made on first use. The static
 * methods put a call on a pending list; Tick moves that list into the active one, runs what is due
 * and erases calls with no runs left. Cancelling and extending only change the count of runs,
 * which Tick then acts on.
 */
#include "framework/timing/invoker.h"

#include "base/random.h"
#include "engine/scene/time.h"

namespace QAL {

using engine::Time;

base::Ref<CInvoker> CInvoker::Instance() {
    if (!_instance) _instance = engine::SceneObject::Create("_BrenlowInvoker")->AddComponent<CInvoker>();
    return _instance;
}

void CInvoker::InvokeDelayed(base::Action<> func, float delaySeconds, std::string id) {
    InvokeDelayedRepeating(std::move(func), delaySeconds, 1, std::move(id));
}

void CInvoker::InvokeDelayedRepeating(base::Action<> func, float delaySeconds, int repetitions, std::string id) {
    // In the first frame a delay counts from start-up.
    const float start = Time::time() == 0 ? 0 : Time::realtimeSinceStartup();
    Instance()->invokeListPendingAddition.push_back(
        {std::move(func), start + delaySeconds, std::move(id), delaySeconds, repetitions});
}

CInvoker::CallHandle CInvoker::InvokeDelayedCancelable(base::Action<> func, float delaySeconds, int repetitions) {
    CallHandle handle{base::Random::Guid()};
    InvokeDelayedRepeating(std::move(func), delaySeconds, repetitions, handle.id);
    return handle;
}

bool CInvoker::CancelInvoke(std::string_view id) {
    for (InvokableItem& item : Instance()->invokeList) {
        // Nothing is erased here, because a callback may cancel calls while Tick is still looping
        // over this list.
        if (item.id == id) item.repetitions = 0;
    }
    return HasTimer(id);
}

void CInvoker::CancelAll() {
    for (InvokableItem& item : Instance()->invokeList) item.repetitions = 0;
}

bool CInvoker::HasTimer(std::string_view id) {
    return std::ranges::count(Instance()->invokeList, id, &InvokableItem::id) > 0;
}

void CInvoker::AddRepetitions(std::string_view timerID, int num) {
    for (InvokableItem& item : Instance()->invokeList) {
        // Adding in double keeps a large count from overflowing an int. A negative number can end
        // the call: 2 runs and -2 leave 0, and the next tick erases it.
        if (item.id == timerID) item.repetitions = base::TruncateToInt(static_cast<double>(item.repetitions) + num);
    }
}

void CInvoker::Tick() {
    const float now = Time::realtimeSinceStartup();
    fRealDeltaTime = now - std::exchange(fRealTimeLastFrame, now);

    // Calls scheduled by a callback wait in the pending list, so the active list never grows under
    // the loop below.
    std::ranges::move(invokeListPendingAddition, std::back_inserter(invokeList));
    invokeListPendingAddition.clear();

    for (InvokableItem& item : invokeList) {
        if (item.repetitions < 1 || !(item.executeAtTime <= now)) continue;
        if (item.func) base::Guarded("a delayed call", nullptr, item.func);
        // The callback may have cancelled or extended its own call.
        item.repetitions = std::max(item.repetitions, 1) - 1;
        // The next delay counts from this tick, not from the time that was due: with a delay of 1,
        // a call due at 5.0 that runs at 5.3 is next due at 6.3.
        item.executeAtTime = now + item.delay;
    }
    std::erase_if(invokeList, [](const InvokableItem& item) { return item.repetitions < 1; });
}

}  // namespace QAL
