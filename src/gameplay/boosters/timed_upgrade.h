#pragma once

#include "base/date_time.h"
#include "framework/core/singletons.h"

namespace engine {
class Sprite;
}

namespace QAL {

/// A bonus that runs for a span of wall-clock time, also while the game is closed.
class TimedUpgrade : public base::Object {
public:
    static void Describe(base::TypeBuilder<TimedUpgrade>& type);

    /// Local time. Now, when none is stored or the device's culture can no longer read it.
    base::DateTime GetEndTime() const;
    void SetEndTime(base::DateTime time) { endTime = time.ToString(); }
    /// Negative once the end has passed.
    double GetSecondsLeft() const;
    /// Such as "2:05"; hours are dropped.
    std::string GetTimeLeftString() const;
    /// Makes it run out at the next check, unless it is permanent.
    void ForceExpire();

    std::string id;
    std::string name;
    std::string longDescription;
    std::string affectDescription;
    base::Shared<engine::Sprite> icon;
    double maxSeconds = 600;         ///< An extension brings the time left no higher; 0 is no cap.
    bool expireOnAppReload = false;  ///< Ends when the game starts or comes back to the front.
    bool isActive = false;
    bool isPermament = false;
    std::string endTime;

    base::Event<> onBegin;
    base::Event<> onExpire;
    base::Event<> onValueChanged;
};

/// Starts, extends, expires and saves the boosters. They lose no time to an ad that they outlast.
class TimedUpgradeManager : public SafeInstancedBehaviour<TimedUpgradeManager> {
public:
    static void Describe(base::TypeBuilder<TimedUpgradeManager>& type);

    /// Absent when there is no such booster.
    static base::Ref<TimedUpgrade> Get(std::string_view id);

    /// Starts the booster or extends it. An unknown id is logged, and gives nothing.
    virtual base::Ref<TimedUpgrade> Add(std::string_view id, double seconds, bool permament = false);
    virtual void ClearExpired();
    virtual void AddTimeToActiveUpgrades(double seconds);
    void CheckExpireOnReload();
    void Save() const;
    void Load();

    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override { OnFocusChanged(!paused); }

    std::vector<base::Shared<TimedUpgrade>> upgrades;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Tick() override;
    void Begin();
    base::Ref<TimedUpgrade> Find(std::string_view id) const;

    bool isWatchingAd = false;
    float adWatchTime = 0;
    float lastTick = 0;
};

}  // namespace QAL
