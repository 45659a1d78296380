/*
 * Probes the server in a loop and turns each answer into flags, treasure timings and events. Init
 * starts the loop, and further calls do nothing until Close resets the state. Events are raised
 * after the flags are updated, so a listener that reads them sees the new state.
 */
#include "rewards/web/connection_manager.h"

#include "base/log.h"
#include "device/network.h"
#include "framework/timing/invoker.h"
#include "rewards/treasure/treasure_settings.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK {
namespace {

float Minutes(const base::Json& settings, const char* key) {
    // A missing or non-numeric entry gives 0; for the roll time, the roll loop then puts in its
    // own fallback.
    const auto entry = settings.find(key);
    return entry != settings.end() && entry->is_number() ? entry->get<float>() : 0;
}

}  // namespace

void ConnectionManager::Close() {
    _isConnectedWifi = false;
    _isConnectedApi = false;
    _isActive = false;
    _firstCheck = false;
}

void ConnectionManager::Init() {
    if (!_isActive) CheckConnection();
    _isActive = true;
}

void ConnectionManager::CheckConnection() {
    // Remembers the state from before the request, which the callback compares with the new flags
    // to find what changed.
    const bool wasInternet = _isConnectedWifi;
    const bool wasServer = _isConnectedApi;
    WebRequests::RequestHandler::DoProbe("settings/public", PROBE_RATE_LIMIT)
        .Then(nullptr, [wasInternet, wasServer](const WebRequests::WebResponse& answer) {
            // Refused on the device: nothing was learnt about the server, so the flags stay.
            if (!answer.refused) {
                if (answer.success) {
                    TreasureSettings::treasurePendingTime =
                        Minutes(answer.response, "treasurePendingTime") * SECONDS_PER_MINUTE;
                    TreasureSettings::treasreRollTime =
                        Minutes(answer.response, "treasureRollTime") * SECONDS_PER_MINUTE;
                }
                _isConnectedApi = answer.success;
                _isConnectedWifi = device::Network::isReachable();
            }
            bool raised = false;
            if (!wasInternet && _isConnectedWifi) {
                onConnectedInternetOnly.Raise();
                base::LogInfo("onConenctedWifi");
            }
            if (!wasServer && _isConnectedApi) {
                onConnectedAPI.Raise();
                raised = true;
            }
            if ((wasInternet && !_isConnectedWifi) || (wasServer && !_isConnectedApi)) {
                onDisconnected.Raise();
                raised = true;
            }
            // The first round announces a state even if nothing changed: starting offline and
            // staying so raises onDisconnected once. The internet-only event does not count as an
            // announcement.
            if (!_firstCheck) {
                if (!raised) (_isConnectedApi ? onConnectedAPI : onDisconnected).Raise();
                _firstCheck = true;
            }
            // Booked only once the answer is in, so the gap between probes grows by the time the
            // answer takes.
            QAL::CInvoker::InvokeDelayed(CheckConnection, PROBE_PERIOD_SECONDS);
        });
}

}  // namespace TavraSDK
