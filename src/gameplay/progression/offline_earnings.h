#pragma once

#include "engine/scene/component.h"

namespace QAL {

/// Measures how long the game was away, on the local clock.
class SimpleOfflineEarnings {
public:
    static constexpr float DEFAULT_MIN_HOURS = 0.01f;
    static constexpr float DEFAULT_MAX_HOURS = 12;

    explicit SimpleOfflineEarnings(std::string name, float minHours = DEFAULT_MIN_HOURS,
                                   float maxHours = DEFAULT_MAX_HOURS)
        : minOfflineTime(minHours), maxOfflineTime(maxHours), id(std::move(name)) {}

    void SaveOfflineTime() const;
    /// Reports the time since the last save, and saves.
    void CheckOfflineTime() const;

    base::Event<double> onOfflineEarnings;  ///< With the hours.
    float minOfflineTime;                   ///< A shorter absence is not reported.
    float maxOfflineTime;                   ///< A longer one is reported as this.
    std::string id;

private:
    std::string key() const { return "offlineTime-" + id; }
};

/// Reports an absence when the game comes back from a pause or regains the focus; never at a cold start.
class SimpleOfflineEarningsManager : public engine::Component {
public:
    static void Describe(base::TypeBuilder<SimpleOfflineEarningsManager>& type);

    void OnPauseChanged(bool paused) override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override { OnPauseChanged(true); }

    static inline base::Ref<SimpleOfflineEarningsManager> instance;

    /// Its listeners go to the tracker at creation. Later ones subscribe there.
    base::Event<double> onOfflineEarnings;
    float minOfflineTime = SimpleOfflineEarnings::DEFAULT_MIN_HOURS;
    float maxOfflineTime = SimpleOfflineEarnings::DEFAULT_MAX_HOURS;
    std::optional<SimpleOfflineEarnings> offlineEarnings;  ///< Named after this object.

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    bool completedFirstLaunch = false;
};

}  // namespace QAL
