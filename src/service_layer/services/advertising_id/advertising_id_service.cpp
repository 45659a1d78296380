/*
 * Fetches the advertising id with its consent status and shares one platform request among all who
 * ask meanwhile. GetAdvertisingIdInfoAsync stores a future in _pending and calls
 * FetchAdvertisingIdInfo; the platform's answer returns through OnAdvertisingIdInfoReceived, which
 * updates the cache, raises ConsentStatusChanged when the status is new and then completes the
 * future. A request counts as under way for as long as _pending is set.
 */
#include "service_layer/services/advertising_id/advertising_id_service.h"

#include "sdk/advertising_id.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"
#include "service_layer/util/thread_utility.h"

namespace Tessel {

using Privacy::ConsentStatus;

void IAdvertisingIdService::Describe(base::TypeBuilder<IAdvertisingIdService>& type) { DescribeIdentifying(type); }

void AdvertisingIdConfigNode::Describe(base::TypeBuilder<AdvertisingIdConfigNode>& type) {
    using Node = AdvertisingIdConfigNode;
    type.Base<ConfigNode>()
        .Field("maskAdvertisingIdConsentValueWhenNotRequired", &Node::maskAdvertisingIdConsentValueWhenNotRequired)
        .Field("editorAdvertisingIdConsentStatus", &Node::editorAdvertisingIdConsentStatus)
        .Field("editorAdvertisingId", &Node::editorAdvertisingId);
}

void AdvertisingIdService::Describe(base::TypeBuilder<AdvertisingIdService>& type) {
    type.Base<CoreService, IAdvertisingIdService>();
}

base::Future<AdvertisingIdInfo> AdvertisingIdService::GetAdvertisingIdInfoAsync() {
    Log::InfoFormat("{0}::GetAdvertisingIdInfo", DebugName());
    // Two calls before the answer get the same future and cause one fetch; a call after the answer
    // starts a new one.
    if (_pending) return *_pending;
    // The future is stored before the fetch starts, so an answer that came during the call would
    // still find it. The local copy stays valid even if _pending has been cleared by then.
    base::Future<AdvertisingIdInfo> result = _pending.emplace();
    try {
        FetchAdvertisingIdInfo();
    } catch (...) {
        // Without this reset, later callers would join a request that never started and wait for
        // ever.
        _pending.reset();
        throw;
    }
    return result;
}

ConsentStatus AdvertisingIdService::GetCachedConsentStatus() const {
    return _cachedAdvertisingIdInfo ? _cachedAdvertisingIdInfo->ConsentStatus : ConsentStatus::Unknown;
}

void AdvertisingIdService::OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info) {
    Log::InfoFormat("{0}::OnAdvertisingIdInfoReceived AdvertisingIdInfo.ConsentStatus: {1} AdvertisingIdInfo.Id: {2}",
                    DebugName(), info.ConsentStatus, info.Id);
    // Taken first, so that whoever hears of this answer can make a new request.
    const auto pending = std::exchange(_pending, std::nullopt);
    // A change of status alone renews the cache. If Granted is cached and Granted arrives with
    // another id, the cache stays and no event is raised, though the waiting caller still gets the
    // new id; Denied would replace the entry and raise the event.
    if (!_cachedAdvertisingIdInfo || _cachedAdvertisingIdInfo->ConsentStatus != info.ConsentStatus) {
        _cachedAdvertisingIdInfo = info;
        ConsentStatusChanged.Raise(info.ConsentStatus);
    }
    // The future is completed last, so those who wait on it already find the new status in the
    // cache.
    if (pending) pending->Complete(info);
}

void AndroidAdvertisingIdService::FetchAdvertisingIdInfo() {
    Log::InfoFormat("{0}::FetchAdvertisingIdInfo", DebugName());
    const auto received = [this](const sdk::AdvertisingIdAnswer& answer) {
        Log::InfoFormat("{0}::AdvertisingIdInfoReceived isLimitAdTrackingEnabled: {1} id: {2} errorMessage: {3}",
                        DebugName(), answer.isLimitAdTrackingEnabled, answer.id, answer.errorMessage);
        OnAdvertisingIdInfoReceived(
            {.IsSupported = true,
             .Id = answer.id,
             .ConsentStatus = answer.isLimitAdTrackingEnabled ? ConsentStatus::Denied : ConsentStatus::Granted,
             .ErrorMessage = answer.errorMessage});
    };
    // OnMainThread brings the answer to the main thread, which is why _pending and the cache have
    // no lock. WhileAlive keeps the callback from running on a service that has been destroyed.
    sdk::Get<sdk::IAdvertisingId>().FetchAdvertisingIdInfo(
        ThreadUtility::OnMainThread(base::WhileAlive(this, received)));
}

}  // namespace Tessel
