#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace QAL {

/// Runs calls later, on real time, so that a stopped game clock does not hold them up.
///
/// A call joins the active list at the next tick, and only then can it be found, cancelled or extended by its id.
/// It is not tied to whoever scheduled it: wrap it in `base::WhileAlive` when it uses a component.
class CInvoker : public engine::Component {
public:
    /// Names one call.
    struct CallHandle {
        void Cancel() const { CancelInvoke(id); }
        void AddRepetitions(int num) const { CInvoker::AddRepetitions(id, num); }
        bool IsValid() const { return HasTimer(id); }

        std::string id;
    };

    static base::Ref<CInvoker> Instance();

    /// Any number of calls may share an id.
    static void InvokeDelayed(base::Action<> func, float delaySeconds = 0, std::string id = "");
    static void InvokeDelayedRepeating(base::Action<> func, float delaySeconds = 0, int repetitions = 1,
                                       std::string id = "");
    static CallHandle InvokeDelayedCancelable(base::Action<> func, float delaySeconds = 0, int repetitions = 1);

    /// True when an active call had this id.
    static bool CancelInvoke(std::string_view id);
    static void CancelAll();
    /// A cancelled call still counts until the end of the next tick.
    static bool HasTimer(std::string_view id);
    static void AddRepetitions(std::string_view timerID, int num);

    /// Real seconds between the last two ticks.
    float RealDeltaTime() const { return fRealDeltaTime; }

private:
    struct InvokableItem {
        base::Action<> func;
        float executeAtTime = 0;
        std::string id;
        float delay = 0;
        int repetitions = 0;  ///< Runs still to go.
    };

    void OnFirstFrame() override { object().MarkPersistent(); }
    void Tick() override;

    static inline base::Ref<CInvoker> _instance;

    float fRealTimeLastFrame = 0;
    float fRealDeltaTime = 0;
    std::vector<InvokableItem> invokeList;
    std::vector<InvokableItem> invokeListPendingAddition;
};

}  // namespace QAL
