#pragma once

#include "engine/scene/component.h"

namespace QAL::Ads {
class UICountdown;
}

namespace QAL::Core {

/// Starts the game's side of the publisher's services, and keeps the counters that the ad rules need.
/// The first scene has one.
class SDKManager : public engine::Component {
public:
    static void Describe(base::TypeBuilder<SDKManager>& type);

    /// Saved: launches, counted in the first frame.
    static int timesPlayed();
    static void setTimesPlayed(int count);
    /// Saved: seconds of game time over all launches.
    static int timeInGame();
    static void setTimeInGame(int seconds);

    void StartGameTimer();
    void CountGameTime();
    /// Decides on review mode, trying every second until the remote value is there.
    void SetRemoteParameters();

    static inline base::Ref<SDKManager> instance;
    /// True for the first two minutes of the very first launch.
    static inline bool isFirstPlay = false;
    /// This version is with a store's reviewers, who see no ads.
    static inline bool reviewMode = false;

    base::Ref<Ads::UICountdown> adUITimer;  ///< May be absent.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// The run's ad state goes with the manager.
    void OnDispose() override;
    void ScheduleBanner();
    void CountLaunch();
};

}  // namespace QAL::Core
