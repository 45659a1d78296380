#pragma once

#include "base/future.h"
#include "engine/scene/component.h"

namespace TavraSDK {

/// The rewards client's facade towards the host game: starts the client once, counts play time every second,
/// reports the pending score, and earns platform currency for rewarded actions. Main thread only.
class TavraSDK {
public:
    static constexpr std::string_view GAME_TIME_KEY = "TavraSDK.GameTime";
    static constexpr std::string_view DISCORD_DAILY_KEY = "TavraSDK.GameTimeTotal";
    static constexpr std::string_view DISCORD_TIMER_KEY = "TavraSDK.GameTimeDiscrodTimer";
    static constexpr std::string_view SCORE_KEY = "TavraSDK.leaderboardScore";
    static constexpr std::string_view MINIMUM_REPORTING_VERSION = "1.0.80";
    static constexpr float SCORE_SPACING_SECONDS = 30;
    static constexpr int SCORE_RATE_LIMIT = 30;
    static constexpr int REPORT_AFTER_SECONDS = 300;
    static constexpr float INTEGRITY_CHECK_SECONDS = 120;
    static constexpr int EARN_REQUEST_RATE_LIMIT = 30;
    static constexpr int EARN_RATE_LIMIT = 5;
    static constexpr float TICK_SECONDS = 1;
    /// Real seconds that the quit report may hold up the exit.
    static constexpr double QUIT_REPORT_SECONDS = 2;

    static void Initialize();
    /// Ends the client: every part of it as before `Initialize`, for the next run in this process. The starter calls
    /// it as it goes.
    static void Close();
    static void StartGameTimer();
    /// Reports the pending score to "updatePlayTime"; false when the gates held it back.
    static base::Future<bool> SendCurrentScore();
    static void OnDidCustomScoreAction();
    static void OnDidRewardedAction();
    static void OnAppQuit();

    static int gameTimer();
    static int gameTimerDiscordDaily();
    static void setGameTimerDiscordDaily(int seconds);
    static int gameTimerDiscordDailyTimer();
    static void setGameTimerDiscordDailyTimer(int seconds);
    /// The pending score. Only a player with a full account keeps a new value, which is then reported.
    static int currentScore();
    static void setCurrentScore(int score);

    static bool isInitialized() { return _isInitialized; }
    static inline float lastScoreUpdate = 0;     ///< Game time of the last score report.
    static inline float lastIntegrityCheck = 0;  ///< Game time of the last passed check; 0 for never.
    static inline bool claimingRewardedAction = false;

private:
    static void CountGameTime();
    static void Report();

    static inline bool _isInitialized = false;
};

/// Starts the rewards client before the first frame of the scene that holds it.
class TavraStarter : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraStarter>& type);

private:
    void OnFirstFrame() override;
    void OnDispose() override;
};

}  // namespace TavraSDK
