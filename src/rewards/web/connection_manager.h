#pragma once

#include "base/event.h"

namespace TavraSDK {

/// Decides whether the rewards server can be reached: probes "settings/public" every 35 s for the life of the process,
/// and keeps the two flags that gate every request. Main thread only.
class ConnectionManager {
public:
    static constexpr float PROBE_PERIOD_SECONDS = 35;
    static constexpr int PROBE_RATE_LIMIT = 30;
    static constexpr float SECONDS_PER_MINUTE = 60;

    /// Starts the probe loop once.
    static void Init();
    /// Offline and unprobed again, as before `Init`.
    static void Close();
    /// One probe, which schedules the next.
    static void CheckConnection();

    /// The device was online at the last probe.
    static bool isConnectedWifi() { return _isConnectedWifi; }
    static void setConnectedWifi(bool connected) { _isConnectedWifi = connected; }
    /// The last probe reached the rewards server.
    static bool isConnectedApi() { return _isConnectedApi; }
    static void setConnectedApi(bool connected) { _isConnectedApi = connected; }
    static bool isActive() { return _isActive; }
    static bool firstCheck() { return _firstCheck; }

    static inline base::Event<> onConnectedInternetOnly;
    static inline base::Event<> onConnectedAPI;
    static inline base::Event<> onDisconnected;

private:
    static inline bool _isConnectedWifi = false;
    static inline bool _isConnectedApi = false;
    static inline bool _isActive = false;
    static inline bool _firstCheck = false;
};

}  // namespace TavraSDK
